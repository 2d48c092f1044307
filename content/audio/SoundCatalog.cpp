/*
 * Ties each sound name to the function that renders it and to an encoder quality, and looks
 * entries up by name. The table holds function pointers, so listing or searching it renders
 * nothing; the caller runs make on the entry it wants.
 */
#include "content/audio/SoundCatalog.h"

#include "content/audio/effects/Effects.h"
#include "content/audio/music/Tracks.h"

const std::vector<SoundEntry>& SoundCatalog()
{
    constexpr float Plain = synth::kVorbisQuality;
    constexpr float Ambience = synth::kAmbienceQuality;
    // Built on first use and not changed afterwards, so references and entry pointers handed out
    // stay valid while the program runs. Names must match the manifest's file names, which the
    // build tool compares in both directions.
    static const std::vector<SoundEntry> catalog = {
        {"SFX_Button_Click", effects::MakeButtonClick, Plain},
        {"SFX_OceanWaves_Loop", effects::MakeOceanWavesLoop, Ambience},
        {"SFX_BoatWaves_Loop", effects::MakeBoatWavesLoop, Ambience},
        {"SFX_BoatCrash_1", effects::MakeBoatCrashLight, Plain},
        {"SFX_BoatCrash_3", effects::MakeBoatCrashHeavy, Plain},
        {"SFX_IslandAmb_Loop", effects::MakeIslandAmbienceLoop, Ambience},
        {"SFX_Footsteps", effects::MakeFootstepsLoop, Ambience},
        {"SFX_Food_Pickup", effects::MakeFoodPickup, Plain},
        {"SFX_ShipParts_Pickup", effects::MakeShipPartsPickup, Plain},
        {"SFX_Attack_1", effects::MakeAttackSlash, Plain},
        {"SFX_Attack_2", effects::MakeAttackBlow, Plain},
        {"SFX_Attack_3", effects::MakeAttackClash, Plain},
        {"SFX_Flee", effects::MakeFlee, Plain},
        {"SFX_HealSpell_1", effects::MakeHealSpell, Plain},
        {"SFX_OffensiveSpell_1", effects::MakeOffensiveSpell, Plain},
        {"Music_MainMenu", music::ComposeMainMenu, Plain},
        {"Music_Overworld", music::ComposeOverworld, Plain},
        {"Music_Island", music::ComposeIsland, Plain},
        {"Music_Battle", music::ComposeBattle, Plain},
        {"Music_Victory", music::ComposeVictory, Plain},
        {"Music_GameOver", music::ComposeGameOver, Plain},
    };
    return catalog;
}

const SoundEntry* FindSound(std::string_view name)
{
    // The match is exact and case-sensitive; if a name were repeated, the first entry would win.
    for (const SoundEntry& entry : SoundCatalog())
    {
        if (entry.name == name)
        {
            return &entry;
        }
    }
    return nullptr;
}
