#include "content/audio/SoundCatalog.h"

#include "content/audio/effects/Effects.h"
#include "content/audio/music/Tracks.h"

const std::vector<SoundEntry>& SoundCatalog()
{
    using enum synth::Ending;
    static const std::vector<SoundEntry> catalog = {
        {"SFX_Button_Click", effects::MakeButtonClick, Once},
        {"SFX_OceanWaves_Loop", effects::MakeOceanWavesLoop, Loop},
        {"SFX_BoatWaves_Loop", effects::MakeBoatWavesLoop, Loop},
        {"SFX_BoatCrash_1", effects::MakeBoatCrashLight, Once},
        {"SFX_BoatCrash_3", effects::MakeBoatCrashHeavy, Once},
        {"SFX_IslandAmb_Loop", effects::MakeIslandAmbienceLoop, Loop},
        {"SFX_Footsteps", effects::MakeFootstepsLoop, Loop},
        {"SFX_Food_Pickup", effects::MakeFoodPickup, Once},
        {"SFX_ShipParts_Pickup", effects::MakeShipPartsPickup, Once},
        {"SFX_Attack_1", effects::MakeAttackSlash, Once},
        {"SFX_Attack_2", effects::MakeAttackBlow, Once},
        {"SFX_Attack_3", effects::MakeAttackClash, Once},
        {"SFX_Flee", effects::MakeFlee, Once},
        {"SFX_HealSpell_1", effects::MakeHealSpell, Once},
        {"SFX_OffensiveSpell_1", effects::MakeOffensiveSpell, Once},
        {"Music_MainMenu", music::ComposeMainMenu, Loop},
        {"Music_Overworld", music::ComposeOverworld, Loop},
        {"Music_Island", music::ComposeIsland, Loop},
        {"Music_Battle", music::ComposeBattle, Loop},
        {"Music_Victory", music::ComposeVictory, Once},
        {"Music_GameOver", music::ComposeGameOver, Loop},
    };
    return catalog;
}

const SoundEntry* FindSound(std::string_view name)
{
    for (const SoundEntry& entry : SoundCatalog())
    {
        if (entry.name == name)
        {
            return &entry;
        }
    }
    return nullptr;
}
