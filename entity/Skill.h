#pragma once

#include "core/SoundRecord.h"

#include <string>

class Character;

// What a skill does to its target; the caster's stats may shape it.
using SkillEffect = void (*)(Character& caster, Character& target);

// One entry of the fixed skill table.
struct Skill
{
    // Shown in battle messages and on the skill button.
    std::string name;
    // True for skills cast on the caster's own side.
    bool targetsAllies = false;
    SkillEffect effect = nullptr;
    // Which of the battle's effect emitters (1 to 6) bursts at the target.
    int particleEffect = 1;
    // Turns the skill rests after use.
    int cooldown = 0;
    // The skill's sound, loaded on its first use.
    SoundRecord sound;
    std::string soundPath;

    // Plays the skill's sound once, loading it first if needed.
    void PlaySound();
};

// The skill-table entry for a key; any unknown key (an empty one too) gives "Test Skill".
Skill* LookupSkill(const std::string& key);
// The skill-table entry for a key read from parameter of element in a data file. An empty
// key gives "Test Skill" with a data warning; any other key not in the table is a fatal
// data error naming the file, the element and the parameter.
Skill* DataSkill(const std::string& key, const std::string& file, const std::string& element,
                 const std::string& parameter);
