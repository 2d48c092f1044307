#pragma once

#include "combat/Battle.h"
#include "combat/BattleEffects.h"
#include "combat/BattleEvents.h"
#include "combat/CommandPanel.h"
#include "combat/StatsTable.h"
#include "entity/Scene.h"
#include "entity/Sprite.h"
#include "entity/Text.h"

#include <array>
#include <string>
#include <vector>

class Character;
struct CombatFile;
struct MusicRecord;
struct Skill;

// The battle's screen: the rules of a Battle shown with the combatants' portraits and stats
// tables, the command and target buttons, the turn message, the damage text, the screen
// shake, bursts and sounds. The battle ends in flight (back to the scene it came from),
// defeat (game over), a boss victory (the victory ending) or an ordinary victory (rewards
// and the victory screen).
class CombatScene : public Scene, private BattleEvents
{
public:
    // Combatants on either side that have a place on the screen.
    static constexpr int kTargetButtonCount = CommandPanel::kTargetButtonCount;

    // Draw the ship's deck behind the battle (sea encounters) instead of the island ground.
    bool shipBackground = false;
    // The scene of the entity that started the battle; flight and Continue go back to it.
    Scene* returnScene = nullptr;

    // Called by an encounter before it requests this scene: sets up the battle of the
    // combat file at path (relative to the game directory); a file that cannot be used
    // stops the game with a fatal data error.
    void StartCombat(const std::string& path);

    // Called by the owner at exit and by StartCombat: releases the battle.
    void Unload() override;
    // Called by the main loop when the battle becomes current, also back from the pause
    // menu: the command buttons as the turn needs them, the battle music.
    void Enter() override;
    // Called by the main loop every frame: the turn clock, the end of the battle, the shake,
    // the target arrow, the buttons and their focus, the pause key (unless it took the
    // targets back to the commands) and the emitters.
    void Update() override;
    // Called by the main loop after Update: the whole battle screen.
    void Draw() override;

    // The rules of the battle shown.
    Battle& GetBattle() { return battle; }
    const Battle& GetBattle() const { return battle; }
    // True once StartCombat has set up a battle from a usable file.
    bool Loaded() const { return loaded; }
    // True while a party member's turn waits for a command.
    bool AwaitingCommand() const;
    // True while the target buttons wait for the choice of a target.
    bool ChoosingTarget() const { return attackMode || skillMode; }
    // The combatant target button k picks in the current mode, or null.
    const Character* TargetOf(int k) const;
    // The buttons as they stand.
    const CommandPanel::Buttons& GetButtons() const { return panel.GetButtons(); }
    // The party's and the enemies' stats tables.
    const StatsTable& PartyTable() const { return partyTable; }
    const StatsTable& EnemyTable() const { return enemyTable; }
    // The last action, fading out.
    const Text& Message() const { return messageText; }
    // The last HP change, rising and fading at the target.
    const Text& DamageText() const { return damageText; }
    // Seconds of screen shake left.
    float ShakeTimer() const { return shakeTimer; }

private:
    // The battle's events: the command buttons for the turn, the message, the flash, the
    // damage text, the shake, the bursts and the sounds of each action.
    void OnTurnStarted(Character& actor) override;
    void OnTurnEnded() override;
    void OnAttack(Character& attacker, Character& target, int damage) override;
    void OnSkill(Skill& skill, Character& caster, Character& target, int change) override;
    void OnDefend(Character& actor) override;
    void OnFlee(bool escaped) override;

    // The buttons' handlers (Defend and Flee go straight to the battle).
    void OnAttackPressed();
    void OnSkillPressed();
    void OnTargetPressed(Button* pressed);
    void OnBackPressed();

    // Sets up the buttons, sprites, texts, emitters and sounds once.
    void SetUpWidgets();
    // Places the enemies' portraits and makes their rows.
    void SetUpEnemies(const CombatFile& file);
    // Places the party and makes their rows.
    void SetUpParty();
    // Swaps the command buttons for the buttons of the combatants that can be targeted.
    void ShowTargets();
    // Swaps the target buttons back for the command buttons, as the turn needs them.
    void HideTargets();
    // When the battle is over and its end delay has run out: its endScene chosen, the
    // rewards applied once.
    void FinishBattle();
    // Gives the rewards and hands them to the victory screen, which becomes endScene.
    void ApplyRewards();
    // Sets the message line, fully opaque.
    void ShowMessage(const std::string& message);
    // The damage text at the target in a colour.
    void ShowDamage(int change, const Character& target, const Color& color);
    // Tints a combatant's row and portrait for a hit (red) or a heal (green).
    void Flash(Character& target, bool heal);
    // The stats line of a combatant, or null.
    Text* RowOf(const Character& combatant);
    // The combatant target button k picks in the current mode, or null.
    Character* TargetAt(int k);
    // True when the current command targets the actor's own side.
    bool TargetsAllies() const;
    // The target arrow at the row of the focused target button while the focus ring is
    // shown, else of the hovered one, else off screen.
    void PlaceTargetArrow();

    Battle battle{*this};
    CommandPanel panel;
    StatsTable partyTable;
    StatsTable enemyTable;
    Text messageText;
    Text damageText;
    Sprite background;
    Sprite shipDeckBackground;
    Sprite upperLayer;
    Sprite actorArrow;
    Sprite targetArrow;
    BattleEffects effects;
    // The battle music, registered as "Battle".
    MusicRecord* battleMusic = nullptr;
    float shakeTimer = 0.0f;
    bool attackMode = false;
    bool skillMode = false;
    bool loaded = false;
    // Where the battle goes once its end delay has run out (the victory screen, the
    // game-over scene or returnScene); asked for on every frame from then on, so that the
    // pause menu, opened on that very frame, only puts the end off until Resume.
    Scene* endScene = nullptr;
    bool widgetsReady = false;
};
