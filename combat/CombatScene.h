#pragma once

#include "combat/AICharacter.h"
#include "core/Scene.h"
#include "core/SoundRecord.h"
#include "entity/ParticleEmitter.h"
#include "entity/Sprite.h"
#include "entity/Text.h"
#include "gui/Button.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

class Character;
struct MusicRecord;
struct Skill;

// The turn-based battle: the party of the game state against the enemies of a combat
// definition file. Combatants act in initiative order; a party member's turn waits for a
// command from the buttons, the computer's turns act at once. The battle ends in flight
// (back to the scene it came from), defeat (game over), a boss victory (the victory ending)
// or an ordinary victory (rewards and the victory screen).
class CombatScene : public Scene
{
public:
    // Effect emitters beside the caster emitter; skills name theirs from 1 up.
    static constexpr int kEffectEmitterCount = 6;
    // Combatants on either side that have a place on the screen.
    static constexpr int kTargetButtonCount = 4;
    // Blows sound one of these at random.
    static constexpr int kAttackSoundCount = 3;
    // Seconds from one action to the next turn, and from the last action to the end.
    static constexpr float kTurnDelay = 1.25f;
    static constexpr float kEndDelay = 2.5f;

    // Draw the ship's deck behind the battle (sea encounters) instead of the island ground.
    bool shipBackground = false;
    // The scene of the entity that started the battle; flight and Continue go back to it.
    Scene* returnScene = nullptr;
    // Whose turn it is; valid only during a turn.
    Character* currentActor = nullptr;
    // The remaining turn rotation.
    std::deque<Character*> turnOrder;
    // The party of the game state in slot order (not owned).
    std::vector<Character*> partyMembers;
    // The battle's enemies in file order.
    std::vector<AICharacter> enemies;
    // One stats line per party member and per enemy.
    std::vector<Text> partyRows;
    std::vector<Text> enemyRows;
    Text partyHeader;
    Text enemyHeader;
    // The last action, fading out.
    Text messageText;
    // The last HP change, rising and fading at the target.
    Text damageText;
    Button attackButton;
    Button defendButton;
    Button skillButton;
    Button fleeButton;
    Button backButton;
    // Target k picks party member k for allied skills, enemy k otherwise.
    std::array<Button, kTargetButtonCount> targetButtons;
    Sprite background;
    Sprite shipDeckBackground;
    Sprite upperLayer;
    Sprite actorArrow;
    Sprite targetArrow;
    // Bursts at the acting combatant, and the skills' bursts at the target.
    ParticleEmitter casterEmitter;
    std::array<ParticleEmitter, kEffectEmitterCount> effectEmitters;
    std::array<SoundRecord, kAttackSoundCount> attackSounds;
    SoundRecord fleeSound;
    // The battle music, registered as "Battle".
    MusicRecord* battleMusic = nullptr;
    // Seconds since the last action, and screen shake left.
    float turnTimer = 0.0f;
    float shakeTimer = 0.0f;
    bool victory = false;
    bool fled = false;
    bool defeated = false;
    bool attackMode = false;
    bool skillMode = false;
    bool loaded = false;
    bool bossBattle = false;
    int foodReward = 0;
    int hpReward = 0;
    int xpReward = 0;
    // The combat file could not be used: the next frame goes back to returnScene.
    bool loadFailed = false;
    // Where the battle goes once its end delay has run out (the victory screen, the
    // game-over scene or returnScene); asked for on every frame from then on, so that the
    // pause menu, opened on that very frame, only puts the end off until Resume.
    Scene* endScene = nullptr;

    // Called by an encounter before it requests this scene: sets up the battle of the
    // combat file at path (relative to the game directory).
    void StartCombat(const std::string& path);

    // Called by the owner at exit and by StartCombat: releases the battle.
    void Unload() override;
    // Called by the main loop when the battle becomes current, also back from the pause
    // menu: the command buttons as the turn needs them, the battle music.
    void Enter() override;
    // Called by the main loop every frame: the turn clock, the end of the battle, the shake,
    // the pause key, the target arrow, the buttons and the emitters.
    void Update() override;
    // Called by the main loop after Update: the whole battle screen.
    void Draw() override;

    // The command buttons' handlers.
    void OnAttackPressed(Button* pressed);
    void OnDefendPressed(Button* pressed);
    void OnSkillPressed(Button* pressed);
    void OnFleePressed(Button* pressed);
    void OnTargetPressed(Button* pressed);
    void OnBackPressed(Button* pressed);

    // Fills the turn rotation, rolls initiative and sorts it.
    void BuildTurnOrder();
    // Gives every combatant in the rotation a new initiative roll of 0 to 8.
    void RollInitiative();
    // Orders the rotation by speed plus initiative, highest first; ties keep their order.
    void SortTurnOrder();
    // Ends the opening "turn", clears the party's cooldowns and stuns, and waits the
    // opening delay.
    void StartBattle();
    // Moves the rotation on to the next combatant that can act; fallen ones leave it,
    // stunned ones lose the turn.
    void NextTurn();
    // Ends the current action: restarts the turn clock and checks for victory and defeat.
    void EndTurn();
    // Called by the party's Attack command and by the computer's turns: a basic attack.
    virtual void Attack(Character& attacker, Character& target);
    // Called by the party's skill command and by the computer's turns: casts a skill.
    virtual void UseSkill(Skill& skill, Character& caster, Character& target);
    // Swaps the command buttons for the buttons of the combatants that can be targeted.
    void ShowTargets();
    // Swaps the target buttons back for the command buttons.
    void HideTargets();

    // The stats line of a combatant (its row keeps the text between rebuilds).
    Text* RowOf(const Character& combatant);
    // True while a party member's turn waits for a command.
    bool AwaitingCommand() const;
    // The damage of a basic attack, never below 0.
    static int AttackDamage(const Character& attacker, const Character& target);
    // True when a flight roll in [0, 1] gets away with the given tuning values.
    static bool FleeSucceeds(double roll, int randMax, int required, bool boss);

private:
    // Sets up the buttons, sprites, texts, emitters and sounds once.
    void SetUpWidgets();
    // Sets up one command or target button.
    void SetUpButton(Button& button, const char* caption, float y,
                     void (CombatScene::*handler)(Button*));
    // Sets up the emitters with their looks.
    void SetUpEmitters();
    // Reads the combat file; false when it is missing, unreadable or empty.
    bool ReadCombatFile(const std::string& path);
    // Places the party and makes their rows.
    void SetUpParty();
    // Adds the buttons to the scene, the command buttons idle and the rest hidden.
    void AddButtons();
    // Command buttons active for a party member's turn (the skill only off cooldown).
    void ActivateCommands();
    // Command buttons shown but inactive and half transparent.
    void DeactivateCommands();
    // The skill button's caption for the current actor.
    void LabelSkillButton();
    // When the delay after an action has run out: the next turn, or the end of the battle
    // (its endScene chosen, the rewards applied once).
    void FinishBattle();
    // Hunger, healing and experience for the party; the victory screen becomes endScene.
    void ApplyRewards();
    // Sets the message line, fully opaque.
    void ShowMessage(const std::string& message);
    // The damage text at the target in a colour.
    void ShowDamage(int change, const Character& target, const Color& color);
    // Tints a combatant's row and portrait for a hit (red) or a heal (green).
    void Flash(Character& target, bool heal);
    // The caster's burst, aimed toward the other side.
    void BurstAtCaster(const Character& caster);
    // Rebuilds, recolours and draws the rows of one side.
    void DrawRows(const std::vector<Character*>& side, std::vector<Text>& rows);
    // A combatant's stats line in its table's columns, measured in the row's font: name,
    // (level,) HP, attack, defence, speed (and experience).
    static std::string RowText(Text& row, const Character& combatant);
    // The fields joined into one line whose field i starts at columns[i] pixels from the
    // line's start (to the nearest space), measured in the ruler's font; a field too wide
    // for its column pushes the next one a space on. Leaves the line in the ruler.
    static std::string ColumnLine(Text& ruler, const std::vector<std::string>& fields,
                                  const std::vector<float>& columns);
    // The enemies as combatant pointers, in file order.
    std::vector<Character*> EnemyPointers();
    // The combatant target button k picks in the current mode, or null.
    Character* TargetOf(int k);
    // The target arrow at the row of the hovered target button, else off screen.
    void PlaceTargetArrow();

    bool widgetsReady = false;
};
