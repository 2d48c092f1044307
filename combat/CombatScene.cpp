/*
 * Puts a Battle on the screen and turns button presses into its actions. StartCombat prepares the
 * scene for one combat file; from then on Update advances the battle, which reports back through
 * the event methods, and these set the texts, tints, shake and bursts that Draw shows. attackMode
 * and skillMode hold the chosen command while a target is picked and decide which side the target
 * buttons stand for. When the battle reports its end, FinishBattle chooses endScene and Update
 * requests it.
 */
#include "combat/CombatScene.h"

#include "combat/BattleButtonPlaces.h"
#include "combat/CombatCompletionScene.h"
#include "combat/CombatFile.h"
#include "core/Audio.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "core/GameMath.h"
#include "core/PlayHandOvers.h"
#include "engine/NEGraphics.h"
#include "entity/GameState.h"
#include "entity/Skill.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr const char* kBackgroundPath = "assets/graphics/backgrounds/Background_Combat.png";
constexpr const char* kShipBackgroundPath =
    "assets/graphics/backgrounds/Background_Combat_Ship.png";
constexpr const char* kUpperLayerPath =
    "assets/graphics/backgrounds/Background_Combat_UpperLayer.png";
constexpr const char* kArrowPath = "assets/graphics/sprites/gui/GUI_Arrow.png";
constexpr const char* kMusicPath = "assets/audio/music/Music_Battle.ogg";
constexpr const char* kMusicName = "Battle";

// Every enemy a combat file may hold has a target button.
static_assert(CombatFile::kMaxEnemies == CombatScene::kTargetButtonCount);

constexpr float kUpperLayerY = 585.0f;
constexpr float kUpperLayerHeight = 360.0f;
constexpr float kPortraitSize = 150.0f;
// Portraits stand on a diagonal: slot (or file index) i is one step further down and in.
constexpr float kPartyX = 160.0f;
constexpr float kEnemyX = 992.0f;
constexpr float kPortraitTop = 16.0f;
constexpr float kPartyTop = 96.0f;
// Both sides share these steps: party slot 2 stands at x 160 + 2 * 32 = 224 and y 96 + 2 * 80 =
// 256.
constexpr float kPortraitStepX = 32.0f;
constexpr float kPortraitStepY = 80.0f;

constexpr int kMessageFontSize = 20;
constexpr int kDamageFontSize = 24;
// The enemy table stands far enough left for its last column to end inside the panel.
constexpr float kEnemyColumnX = 848.0f;
constexpr float kPartyColumnX = 64.0f;
constexpr float kHeaderY = 448.0f;
constexpr float kRowStep = 32.0f;
// The stats tables' columns: where each field starts, in pixels from the row's left edge,
// wide enough for the longest enemy name and for health and experience as "50/50". The last
// column, without a heading, marks a stunned combatant.
const std::vector<std::string> kEnemyHeaderFields = {"NAME", "HP", "ATK", "DEF", "SPD"};
const std::vector<float> kEnemyColumns = {0.0f, 128.0f, 184.0f, 240.0f, 296.0f, 336.0f};
const std::vector<std::string> kPartyHeaderFields = {"NAME", "LVL", "HP", "ATK",
                                                     "DEF",  "SPD", "XP"};
const std::vector<float> kPartyColumns = {0.0f,   80.0f,  128.0f, 208.0f,
                                          256.0f, 304.0f, 352.0f, 408.0f};

constexpr float kArrowSize = 25.0f;
constexpr float kArrowAngle = -1.5707963f;
constexpr int kAdditiveBlend = 2;
constexpr Color kActorArrowTint = {0.0f, 0.5f, 1.0f, 1.0f};
constexpr Color kTargetArrowTint = {1.0f, 0.25f, 0.0f, 1.0f};
// An arrow sits left of its row, level with the middle of the line.
constexpr float kArrowOffsetX = -32.0f;
constexpr float kArrowOffsetY = 12.0f;
// Far to the right of the view; setting an arrow's x to this is enough to hide it.
constexpr float kOffScreen = 2147483648.0f;

// A message set to full opacity takes about 3 seconds to vanish, the damage text 2 seconds, in
// which it rises 150 pixels.
constexpr float kMessageFadeRate = 0.33f;
constexpr float kDamageFadeRate = 0.5f;
constexpr float kDamageRiseRate = 75.0f;
constexpr float kShakeTime = 0.5f;
constexpr double kShakeReach = 5.0;
constexpr Color kDamageColor = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kHealColor = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kClearColor = {0.2f, 0.2f, 0.2f, 1.0f};

void PlaceSprite(Sprite& sprite, const char* path, float width, float height, float x, float y)
{
    sprite.SetTexture(path);
    sprite.width = width;
    sprite.height = height;
    sprite.offset = {x, y};
}

void SetUpText(Text& text, int size, float x, float y)
{
    text.SetFont(size, true, false, kInterfaceFont);
    text.offset = {x, y};
}

} // namespace

// Order matters here: the widgets come before the battle, whose events use the panel, and the
// battle comes before the enemy and party set-up, which reads its combatants.
void CombatScene::StartCombat(const std::string& path)
{
    // The previous battle's entities, rows and sounds are released before new ones are made.
    if (loaded)
    {
        Unload();
    }
    // A scene left from the last battle would be requested by the next Update and end this battle
    // at once.
    endScene = nullptr;
    SetUpWidgets();
    damageText.color.a = 0.0f;
    CombatFile file;
    file.Read(path);
    // Done for every battle, unlike SetUpWidgets, because Unload clears the scene's entities.
    panel.AddTo(*this);
    std::vector<Character*> party;
    for (Character& member : gGameState.party)
    {
        // The battle works on the game state's own members, so they must not be moved in memory
        // while it holds these pointers.
        party.push_back(&member);
    }
    battle.Begin(file, party);
    SetUpEnemies(file);
    SetUpParty();
    messageText.text.clear();
    messageText.color.a = 0.0f;
    effects.LoadSounds();
    battleMusic = RegisterMusic(kMusicPath, kMusicName);
    // Set last, because Update, Draw and AwaitingCommand take it as the sign that the battle is
    // fully set up.
    loaded = true;
}

void CombatScene::SetUpEnemies(const CombatFile& file)
{
    enemyTable.SetUp(kEnemyColumnX, kHeaderY, kEnemyHeaderFields, kEnemyColumns);
    std::span<AICharacter> enemies = battle.Enemies();
    // Enemy i of the battle belongs to entry i of the file; testing both sizes keeps either list
    // from being overrun.
    for (std::size_t i = 0; i < enemies.size() && i < file.enemies.size(); ++i)
    {
        const CombatEnemyEntry& entry = file.enemies[i];
        // The slot counts the Data element as well. With Data first in the file, the first enemy
        // has slot 1: portrait at x 1024, y 96, and row at y 480, one step below the header.
        const float index = static_cast<float>(entry.slot);
        PlaceSprite(enemies[i].sprite, entry.sprite.c_str(), kPortraitSize, kPortraitSize,
                    kEnemyX + kPortraitStepX * index, kPortraitTop + kPortraitStepY * index);
        // Rows are added in enemy order, which lets RowOf use an enemy's index as its row index.
        enemyTable.AddRow(kHeaderY + kRowStep * index);
    }
}

void CombatScene::SetUpParty()
{
    RefreshPartySprites();
    partyTable.SetUp(kPartyColumnX, kHeaderY, kPartyHeaderFields, kPartyColumns);
    const std::vector<Character*>& partyMembers = battle.PartyMembers();
    for (size_t j = 0; j < partyMembers.size(); ++j)
    {
        const float slot = static_cast<float>(j);
        partyMembers[j]->sprite.offset = {kPartyX + kPortraitStepX * slot,
                                          kPartyTop + kPortraitStepY * slot};
        // The added 1 leaves room for the header: slot 0 gets y 480 and slot 3 gets y 576.
        partyTable.AddRow(kHeaderY + kRowStep * (slot + 1.0f));
    }
}

void CombatScene::SetUpWidgets()
{
    // Widgets outlive a battle: Unload leaves this flag set, so the next StartCombat reuses them.
    if (widgetsReady)
    {
        return;
    }
    widgetsReady = true;
    // The handlers are matched by position: attack, defend, skill, flee, back, target. They
    // capture this, so the scene must not move afterwards.
    panel.SetUp({[this](Button*) { OnAttackPressed(); }, [this](Button*) { battle.Defend(); },
                 [this](Button*) { OnSkillPressed(); }, [this](Button*) { battle.Flee(); },
                 [this](Button*) { OnBackPressed(); },
                 [this](Button* pressed) { OnTargetPressed(pressed); }});
    PlaceSprite(background, kBackgroundPath, kViewWidth, kViewHeight, kViewCentreX, kViewCentreY);
    PlaceSprite(shipDeckBackground, kShipBackgroundPath, kViewWidth, kViewHeight, kViewCentreX,
                kViewCentreY);
    PlaceSprite(upperLayer, kUpperLayerPath, kViewWidth, kUpperLayerHeight, kViewCentreX,
                kUpperLayerY);
    for (Sprite* arrow : {&actorArrow, &targetArrow})
    {
        PlaceSprite(*arrow, kArrowPath, kArrowSize, kArrowSize, kOffScreen, 0.0f);
        arrow->angle = kArrowAngle;
        arrow->blendMode = kAdditiveBlend;
    }
    actorArrow.tint = kActorArrowTint;
    targetArrow.tint = kTargetArrowTint;
    SetUpText(messageText, kMessageFontSize, kViewCentreX, kBattleMessageY);
    SetUpText(damageText, kDamageFontSize, 0.0f, 0.0f);
    // Both stand over the battle's ground, pale sand on an island.
    messageText.outlined = true;
    damageText.outlined = true;
    effects.SetUp();
}

void CombatScene::Enter()
{
    Scene::Enter();
    gGameApp->clearColor = kClearColor;
    NEGfxSetBackgroundColor(kClearColor.r, kClearColor.g, kClearColor.b);
    // Coming back from the pause menu drops a half-made choice, so the player starts again from
    // the commands.
    attackMode = skillMode = false;
    // Before the first StartCombat the panel has not been set up, so its buttons are left alone.
    if (widgetsReady)
    {
        HideTargets();
    }
    damageText.color.a = 0.0f;
    SetCamera(0.0f, 0.0f);
    PlayMusic(battleMusic);
}

void CombatScene::Update()
{
    if (!loaded)
    {
        return;
    }
    // Only the message fade uses scaled time here; the battle clock and the shake below run on the
    // plain frame time.
    const float dt = gGameApp->ScaledFrameTime();
    if (messageText.color.a > 0.0f)
    {
        messageText.color.a = std::max(0.0f, messageText.color.a - kMessageFadeRate * dt);
    }
    showCursor = true;
    if (battle.Advance(static_cast<float>(gGameApp->frameTime)))
    {
        FinishBattle();
    }
    if (endScene != nullptr)
    {
        gGameApp->requestedScene = endScene;
    }
    if (shakeTimer > 0.0f)
    {
        // The timer may end slightly below 0, which the test above treats as finished.
        shakeTimer -= static_cast<float>(gGameApp->frameTime);
        const float x = static_cast<float>(RandomUnit() * kShakeReach);
        const float y = static_cast<float>(RandomUnit() * kShakeReach);
        SetCamera(x, y);
    }
    else
    {
        // Brings the view back to rest on the first frame after the shake, which would otherwise
        // leave its last random offset behind.
        SetCamera(0.0f, 0.0f);
    }
    PlaceTargetArrow();
    Scene::Update();
    // Escape while the targets are shown goes back to the commands, not to the pause menu.
    if (!panel.UpdateFocus())
    {
        OpenPauseMenuWhenAsked(this);
    }
    effects.Update();
}

void CombatScene::FinishBattle()
{
    // Flight is tested first, so that running from a boss battle leads back to returnScene and not
    // to the victory ending.
    if (battle.Fled())
    {
        endScene = returnScene;
    }
    else if (battle.Defeated() || battle.BossBattle())
    {
        // Reached by any defeat or by a boss battle's end. If the party was not defeated here, the
        // boss was beaten, so the victory ending is chosen; no rewards are given on this path.
        endScene = gGameApp->playHandOvers->GameOverScreen(battle.Defeated() ? kGameOverDied
                                                                             : kGameOverVictory);
    }
    else
    {
        ApplyRewards();
    }
}

void CombatScene::ApplyRewards()
{
    const std::vector<int> levelsGained = battle.GiveRewards();
    CombatCompletionScene& rewards = *gGameApp->combatCompletionScene;
    // The victory screen is reused, so the gains of an earlier battle must be wiped first.
    rewards.levelGains.fill(CombatCompletionScene::kNoLevelGain);
    for (size_t j = 0; j < levelsGained.size() && j < rewards.levelGains.size(); ++j)
    {
        // A gain of 0 stays kNoLevelGain; the victory screen would print a line for 0.
        if (levelsGained[j] != 0)
        {
            rewards.levelGains[j] = levelsGained[j];
        }
    }
    const Battle::Rewards& won = battle.GetRewards();
    rewards.foodReward = won.food;
    rewards.xpReward = won.xp;
    rewards.hpReward = won.hp;
    rewards.returnScene = returnScene;
    // Must follow the assignments above, because it builds the line texts from those fields.
    rewards.Initialize();
    endScene = &rewards;
}

void CombatScene::PlaceTargetArrow()
{
    // Hidden anew on each call; the loop below brings it back only if a target matches.
    targetArrow.offset.x = kOffScreen;
    if (!ChoosingTarget())
    {
        return;
    }
    const std::vector<Text>& rows = (TargetsAllies() ? partyTable : enemyTable).Rows();
    // The focused target while the focus ring is shown, else the one under the pointer.
    const int focused = panel.FocusedTarget();
    // FocusedTarget gives kTargetButtonCount when no target has the focus. No k in the loop equals
    // that value, so the pointer alone decides then.
    const bool byPointer = focused == kTargetButtonCount;
    const float x = static_cast<float>(cursorX);
    const float y = static_cast<float>(cursorY);
    // The row count is tested too, since a side may have fewer combatants than there are target
    // buttons.
    for (int k = 0; k < kTargetButtonCount && k < static_cast<int>(rows.size()); ++k)
    {
        if (k == focused || (byPointer && panel.TargetUnder(k, x, y)))
        {
            // For a row at x 848, y 480 the arrow lands at x 816, y 492.
            targetArrow.offset = {rows[k].offset.x + kArrowOffsetX,
                                  rows[k].offset.y + kArrowOffsetY};
        }
    }
}

void CombatScene::OnAttackPressed()
{
    // The two modes exclude each other and must be set before ShowTargets, which reads skillMode
    // to choose the side.
    attackMode = true;
    skillMode = false;
    ShowTargets();
}

void CombatScene::OnSkillPressed()
{
    skillMode = true;
    attackMode = false;
    ShowTargets();
}

bool CombatScene::TargetsAllies() const
{
    const Character* actor = battle.CurrentActor();
    // An attack, a missing actor or an actor without a skill all count as aiming at the enemies.
    return skillMode && actor != nullptr && actor->skill != nullptr && actor->skill->targetsAllies;
}

// Needs a k of 0 or more; a k past the last combatant of the side gives null, which marks a button
// without a target.
const Character* CombatScene::TargetOf(int k) const
{
    if (TargetsAllies())
    {
        const std::vector<Character*>& party = battle.PartyMembers();
        return k < static_cast<int>(party.size()) ? party[k] : nullptr;
    }
    std::span<const AICharacter> enemies = battle.Enemies();
    return k < static_cast<int>(enemies.size()) ? &enemies[k] : nullptr;
}

Character* CombatScene::TargetAt(int k)
{
    // The combatants belong to the battle, which this scene may change.
    return const_cast<Character*>(std::as_const(*this).TargetOf(k));
}

void CombatScene::ShowTargets()
{
    std::array<const Character*, kTargetButtonCount> targets;
    for (int k = 0; k < kTargetButtonCount; ++k)
    {
        // Entries without a combatant become null, so the panel receives a value for every button.
        targets[k] = TargetOf(k);
    }
    panel.ShowTargets(targets);
}

void CombatScene::HideTargets()
{
    panel.HideTargets(AwaitingCommand(), battle.CurrentActor());
}

// Cancels the choice without ending the turn, so the same actor can pick another command.
void CombatScene::OnBackPressed()
{
    attackMode = skillMode = false;
    HideTargets();
}

void CombatScene::OnTargetPressed(Button* pressed)
{
    // Looked up before the modes are cleared, because skillMode decides whether index k means an
    // ally or an enemy.
    Character* target = TargetAt(panel.TargetIndex(pressed));
    Character* currentActor = battle.CurrentActor();
    // Without an actor or a target the press is ignored: the turn goes on and the mode stays.
    if (currentActor == nullptr || target == nullptr)
    {
        return;
    }
    if (skillMode && currentActor->skill != nullptr)
    {
        battle.UseSkill(*currentActor->skill, *currentActor, *target);
    }
    else if (attackMode)
    {
        battle.Attack(*currentActor, *target);
    }
    // Cleared before HideTargets and EndTurn, so that the next turn does not begin with the
    // targets still being chosen.
    attackMode = skillMode = false;
    HideTargets();
    battle.EndTurn();
}

bool CombatScene::AwaitingCommand() const
{
    // Before StartCombat and after Unload the answer is false without asking the battle.
    return loaded && battle.AwaitingCommand();
}

void CombatScene::OnTurnStarted(Character& actor)
{
    panel.LabelSkill(actor);
    // A computer-controlled actor gets no command buttons, so the player cannot act in its place.
    if (actor.IsAI())
    {
        panel.DeactivateCommands();
    }
    else
    {
        panel.ActivateCommands(&actor);
    }
}

void CombatScene::OnTurnEnded()
{
    panel.DeactivateCommands();
    panel.ResetLooks();
}

void CombatScene::OnAttack(Character& attacker, Character& target, int damage)
{
    ShowMessage(attacker.name + " attacked " + target.name + "!");
    Flash(target, false);
    // The damage arrives as a positive number and is negated for display: 12 is shown as -12.
    ShowDamage(-damage, target, kDamageColor);
    shakeTimer = kShakeTime;
    effects.ShowAttack(attacker, target);
}

void CombatScene::OnSkill(Skill& skill, Character& caster, Character& target, int change)
{
    ShowMessage(caster.name + " used " + skill.name + " on " + target.name + "!");
    // The sign picks the display: -8 gives a red number, a red flash and a shake; 8 gives a green
    // number and flash without a shake; 0 gives neither number nor flash.
    if (change < 0)
    {
        Flash(target, false);
        ShowDamage(change, target, kDamageColor);
        shakeTimer = kShakeTime;
    }
    else if (change > 0)
    {
        Flash(target, true);
        ShowDamage(change, target, kHealColor);
    }
    damageText.offset = target.sprite.offset;
    effects.ShowSkill(skill, caster, target);
}

void CombatScene::OnDefend(Character& actor)
{
    ShowMessage(actor.name + " defends!");
}

void CombatScene::OnFlee(bool escaped)
{
    ShowMessage(escaped ? "Successfully ran away!" : "Failed to run away!");
    if (escaped)
    {
        effects.PlayFlee();
    }
}

void CombatScene::ShowMessage(const std::string& message)
{
    messageText.text = message;
    // Must follow the new text, since centring depends on its width.
    messageText.CentreOnX(kViewCentreX);
    messageText.color.a = 1.0f;
}

// There is a single damage text, so a new change replaces one still fading. The colours passed in
// have full alpha, which starts the fade over.
void CombatScene::ShowDamage(int change, const Character& target, const Color& color)
{
    damageText.text = std::to_string(change);
    damageText.color = color;
    damageText.offset = target.sprite.offset;
}

// Tints by removing the other channels: a white portrait (1, 1, 1) becomes (1, 0, 0) for a hit and
// (0, 1, 0) for a heal. The portrait is tinted even when the combatant has no row.
void CombatScene::Flash(Character& target, bool heal)
{
    Text* row = RowOf(target);
    if (heal)
    {
        target.sprite.tint.r = target.sprite.tint.b = 0.0f;
    }
    else
    {
        target.sprite.tint.g = target.sprite.tint.b = 0.0f;
    }
    if (row == nullptr)
    {
        return;
    }
    if (heal)
    {
        row->color.r = row->color.b = 0.0f;
    }
    else
    {
        row->color.g = row->color.b = 0.0f;
    }
}

// Compares addresses rather than names, so two enemies with the same name keep separate rows. It
// relies on rows having been added in the same order as the combatants.
Text* CombatScene::RowOf(const Character& combatant)
{
    const std::vector<Character*>& partyMembers = battle.PartyMembers();
    for (size_t j = 0; j < partyMembers.size(); ++j)
    {
        if (partyMembers[j] == &combatant)
        {
            return partyTable.Row(j);
        }
    }
    std::span<AICharacter> enemies = battle.Enemies();
    for (size_t i = 0; i < enemies.size(); ++i)
    {
        if (&enemies[i] == &combatant)
        {
            return enemyTable.Row(i);
        }
    }
    return nullptr;
}

void CombatScene::Draw()
{
    // The pictures and tables are only filled by StartCombat, so nothing is drawn before it or
    // after Unload.
    if (!loaded)
    {
        return;
    }
    (shipBackground ? shipDeckBackground : background).Draw();
    // Later calls paint over earlier ones: the ground first, then arrows, portraits, effects,
    // tables and finally the buttons and pointer.
    upperLayer.Draw();
    targetArrow.Draw();
    actorArrow.Draw();
    for (AICharacter& enemy : battle.Enemies())
    {
        enemy.sprite.Draw();
    }
    for (Character* member : battle.PartyMembers())
    {
        member->sprite.Draw();
    }
    effects.Draw();
    enemyTable.DrawHeader();
    partyTable.DrawHeader();
    messageText.Draw();
    for (auto [table, side] : {std::pair{&enemyTable, battle.EnemyPointers()},
                               std::pair{&partyTable, battle.PartyMembers()}})
    {
        // Gives the current actor's row if the actor is on this side, else null, so at most one of
        // the two tables moves the arrow.
        const Text* actorRow = table->DrawRows(side, battle.CurrentActor());
        if (actorRow != nullptr)
        {
            // Shows from the next frame on, as the arrow has already been drawn above. With no
            // actor row it keeps its last place.
            actorArrow.offset = {actorRow->offset.x + kArrowOffsetX,
                                 actorRow->offset.y + kArrowOffsetY};
        }
    }
    panel.DrawFocus();
    Scene::Draw();
    const float dt = gGameApp->ScaledFrameTime();
    // The damage text ages here and not in Update, so it fades and rises only on frames that are
    // drawn.
    if (damageText.color.a > 0.0f)
    {
        damageText.color.a = std::max(0.0f, damageText.color.a - kDamageFadeRate * dt);
        damageText.offset.y -= kDamageRiseRate * dt;
    }
    damageText.Draw();
    // Drawn last so that the pointer stays above the buttons and the damage text.
    cursorSprite.Draw();
}

// Ends the battle but keeps the widgets, so StartCombat can follow directly.
void CombatScene::Unload()
{
    ClearEntities();
    battle.Clear();
    // The rows go together with the combatants, as a row is found by its combatant's index.
    enemyTable.ClearRows();
    partyTable.ClearRows();
    attackMode = skillMode = false;
    effects.Release();
    loaded = false;
}
