// The four members of the crew, each at three ranks: as they start (levels 0 to 2), as
// veterans (levels 3 and 4, gold piping and a medallion, a silver rim) and as legends
// (level 5 and above, epaulettes, a plume, a glowing gold rim).

#include "content/images/ImageFamilies.h"
#include "content/images/PortraitBust.h"

#include <string>

namespace
{
constexpr int PortraitSize = 150;

struct CrewMember
{
    const char* file;
    BustLook look;
};

// The captain: a duellist with a cutlass (the Stab skill).
BustLook Captain()
{
    BustLook look;
    look.backdrop = Palette::SeaTeal;
    look.skin = Palette::SkinTan;
    look.hair = Hex(0x4A2E1E);
    look.hairStyle = HairStyle::Ponytail;
    look.coat = Palette::Navy;
    look.sash = Palette::PirateRed;
    look.headwear = Headwear::Tricorn;
    look.hat = Hex(0x2A2026);
    look.hatTrim = Palette::Gold;
    return look;
}

// The ship's surgeon, a bespectacled herbalist (the Heal skill).
BustLook Surgeon()
{
    BustLook look;
    look.backdrop = Hex(0x5FAF6A);
    look.skin = Palette::SkinFair;
    look.hair = Hex(0xC0562A);
    look.hairStyle = HairStyle::Short;
    look.spectacles = true;
    look.coat = Hex(0x3F6E3A);
    look.shirt = Palette::Parchment;
    look.sash = Palette::Gold;
    look.headwear = Headwear::Headscarf;
    look.hat = Hex(0x8FCB6A);
    look.eyes = Hex(0x2F6A3A);
    return look;
}

// The navigator, a sea witch of the cold currents (the Frost skill).
BustLook Navigator()
{
    BustLook look;
    look.backdrop = Hex(0x6FB8E0);
    look.skin = Palette::SkinDeep;
    look.hair = Hex(0xE8EEF4);
    look.hairStyle = HairStyle::Long;
    look.coat = Hex(0x2C4F8A);
    look.shirt = Hex(0xCFEFFF);
    look.sash = Palette::Frost;
    look.headwear = Headwear::Hood;
    look.hat = Hex(0x3A66A8);
    look.hatTrim = Palette::Frost;
    look.eyes = Hex(0x2A6FA0);
    return look;
}

// The bosun, a brawler who knocks foes senseless (the Stun skill).
BustLook Bosun()
{
    BustLook look;
    look.backdrop = Hex(0xE0A24A);
    look.skin = Palette::SkinBrown;
    look.hair = Hex(0x2A1E1A);
    look.hairStyle = HairStyle::Bald;
    look.coat = Hex(0x7A4A2A);
    look.shirt = Hex(0xE8E0D0);
    look.sash = Palette::Navy;
    look.headwear = Headwear::Bandana;
    look.hat = Palette::PirateRed;
    look.hatTrim = Palette::Sail;
    look.beard = true;
    look.burly = true;
    return look;
}

BustLook AtRank(BustLook look, Rank rank)
{
    look.rank = rank;
    return look;
}
} // namespace

void AddPartyPortraits(ImageCatalog& catalog)
{
    const std::string dir = "assets/graphics/characters/party/";
    const BustLook members[] = {Captain(), Surgeon(), Navigator(), Bosun()};
    const struct
    {
        const char* suffix;
        Rank rank;
    } ranks[] = {{"", Rank::Deckhand}, {"_A", Rank::Veteran}, {"_S", Rank::Legend}};
    for (int i = 0; i < 4; ++i)
    {
        for (const auto& rank : ranks)
        {
            const BustLook look = AtRank(members[i], rank.rank);
            catalog.Add(dir + "Character" + std::to_string(i + 1) + rank.suffix + ".png",
                        PortraitSize, PortraitSize,
                        [look](cairo_t* cr, double w, double) { DrawBust(cr, w, look); });
        }
    }
}
