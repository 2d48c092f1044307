#include "combat/CombatScene.h"

#include "combat/CombatCompletionScene.h"
#include "combat/CombatFile.h"
#include "core/Audio.h"
#include "core/GameApp.h"
#include "core/GameConstants.h"
#include "core/GameMath.h"
#include "core/GameState.h"
#include "core/GlobalData.h"
#include "core/Skill.h"
#include "engine/NEGraphics.h"
#include "engine/NEInput.h"
#include "engine/NEKeys.h"
#include "menus/GameOverScene.h"
#include "menus/PauseScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr const char* kBackgroundPath = "assets/graphics/backgrounds/Background_Combat.png";
constexpr const char* kShipBackgroundPath =
    "assets/graphics/backgrounds/Background_Combat_Ship.png";
constexpr const char* kUpperLayerPath =
    "assets/graphics/backgrounds/Background_Combat_UpperLayer.png";
constexpr const char* kArrowPath = "assets/graphics/sprites/gui/GUI_Arrow.png";
constexpr const char* kCasterParticlePath =
    "assets/graphics/sprites/particles/Particle_Combat_CasterSfx.png";
constexpr const char* kEffectParticlePaths[CombatScene::kEffectEmitterCount] = {
    "assets/graphics/sprites/particles/Particle_Combat_Sfx1.png",
    "assets/graphics/sprites/particles/Particle_Combat_Sfx2.png",
    "assets/graphics/sprites/particles/Particle_Combat_Sfx3.png",
    "assets/graphics/sprites/particles/Particle_Combat_Sfx4.png",
    "assets/graphics/sprites/particles/Particle_Combat_Sfx5.png",
    "assets/graphics/sprites/particles/Particle_Combat_Sfx6.png"};
constexpr const char* kAttackSoundPaths[CombatScene::kAttackSoundCount] = {
    "assets/audio/sfx/SFX_Attack_1.ogg", "assets/audio/sfx/SFX_Attack_2.ogg",
    "assets/audio/sfx/SFX_Attack_3.ogg"};
constexpr const char* kFleeSoundPath = "assets/audio/sfx/SFX_Flee.ogg";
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
constexpr float kPortraitStepX = 32.0f;
constexpr float kPortraitStepY = 80.0f;

constexpr int kRowFontSize = 16;
constexpr int kMessageFontSize = 20;
constexpr int kDamageFontSize = 24;
// The enemy table stands far enough left for its last column to end inside the panel.
constexpr float kEnemyColumnX = 848.0f;
constexpr float kPartyColumnX = 64.0f;
constexpr float kHeaderY = 448.0f;
constexpr float kRowStep = 32.0f;
constexpr float kMessageY = 384.0f;
// The stats tables' columns: where each field starts, in pixels from the row's left edge,
// wide enough for the longest enemy name and for health and experience as "50/50". The last
// column, without a heading, holds kStunnedLabel while the combatant is stunned.
const std::vector<std::string> kEnemyHeaderFields = {"NAME", "HP", "ATK", "DEF", "SPD"};
const std::vector<float> kEnemyColumns = {0.0f, 128.0f, 184.0f, 240.0f, 296.0f, 336.0f};
const std::vector<std::string> kPartyHeaderFields = {"NAME", "LVL", "HP", "ATK",
                                                     "DEF",  "SPD", "XP"};
const std::vector<float> kPartyColumns = {0.0f,   80.0f,  128.0f, 208.0f,
                                          256.0f, 304.0f, 352.0f, 408.0f};
constexpr const char* kStunnedLabel = "Stunned";

constexpr int kButtonFontSize = 16;
constexpr float kButtonWidth = 192.0f;
constexpr float kButtonHeight = 32.0f;
constexpr float kButtonX = 544.0f;
constexpr float kButtonRowsY[] = {448.0f, 496.0f, 544.0f, 592.0f};
constexpr float kBackButtonY = 640.0f;
constexpr Color kButtonTint = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kInactiveOpacity = 0.5f;

constexpr float kArrowSize = 25.0f;
constexpr float kArrowAngle = -1.5707963f;
constexpr int kAdditiveBlend = 2;
constexpr Color kActorArrowTint = {0.0f, 0.5f, 1.0f, 1.0f};
constexpr Color kTargetArrowTint = {1.0f, 0.25f, 0.0f, 1.0f};
// Light enough to read on the dark panel.
constexpr Color kActorRowColor = {0.35f, 0.7f, 1.0f, 1.0f};
// An arrow sits left of its row, level with the middle of the line.
constexpr float kArrowOffsetX = -32.0f;
constexpr float kArrowOffsetY = 12.0f;
constexpr float kOffScreen = 2147483648.0f;

constexpr float kStunnedRowOpacity = 0.5f;
constexpr float kMessageFadeRate = 0.33f;
constexpr float kDamageFadeRate = 0.5f;
constexpr float kDamageRiseRate = 75.0f;
constexpr float kShakeTime = 0.5f;
constexpr double kShakeReach = 5.0;
constexpr Color kDamageColor = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kHealColor = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kClearColor = {0.2f, 0.2f, 0.2f, 1.0f};

// Initiative is a roll of 0 to 8.
constexpr double kInitiativeRange = 9.0;
// Attacks by the party under the heavy-hits debug toggle.
constexpr int kHeavyHitFactor = 5;
constexpr double kDefendingFactor = 0.5;
constexpr int kDefenceDivisor = 3;

// Particle bursts and their aim (degrees, pixels per second).
constexpr int kCasterBurst = 15;
constexpr int kAttackBurst = 20;
constexpr int kSkillBurst = 30;
constexpr int kAttackEmitter = 6;
constexpr double kAimAtEnemies = 0.0;
constexpr double kAimAtParty = 150.0;
constexpr double kAimRange = 30.0;
constexpr double kCasterSpeed = 60.0;
constexpr double kCasterSpeedRange = 10.0;
constexpr double kCasterDrag = 5.0;
constexpr double kCasterDragRange = 5.0;

// The look of one kind of emitter; the rest of each emitter keeps its defaults.
struct EmitterLook
{
    double lifetimeMin;
    double fadeOutMin;
    double angleMin;
    double angleRange;
    double speedMin;
    double speedRange;
    double scaleStart;
    double scaleEnd;
};
constexpr EmitterLook kCasterLook = {0.5, 0.25, -30.0, 60.0, 30.0, 10.0, 32.0, 64.0};
constexpr EmitterLook kEffectLook = {1.0, 0.75, 0.0, 360.0, 30.0, 30.0, 32.0, 64.0};
constexpr EmitterLook kSmallEffectLook = {1.0, 0.75, 0.0, 360.0, 30.0, 30.0, 16.0, 32.0};

void ApplyLook(ParticleEmitter& emitter, const EmitterLook& look)
{
    constexpr double kTransparency = 0.75;
    constexpr double kLifetimeRange = 0.25;
    constexpr double kFadeIn = 0.25;
    constexpr double kFadeRange = 0.15;
    constexpr double kSpin = 15.0;
    constexpr double kSpinAccel = 5.0;
    constexpr double kFullCircle = 360.0;
    constexpr double kDrag = 5.0;
    constexpr double kSizeRange = 12.0;
    emitter.transparency = kTransparency;
    emitter.lifetimeMin = look.lifetimeMin;
    emitter.lifetimeRange = kLifetimeRange;
    emitter.SetFades(kFadeIn, kFadeRange, look.fadeOutMin, kFadeRange);
    emitter.SetRotation(0.0, kFullCircle, kSpin, kSpin, kSpinAccel, kSpinAccel);
    emitter.SetEmission(look.angleMin, look.angleRange, look.speedMin, look.speedRange, kDrag,
                        kDrag);
    emitter.scaleStartMin = 1.0;
    emitter.scaleEndMin = 1.0;
    emitter.scaleRange = 0.0;
    emitter.scaleXStartMin = emitter.scaleYStartMin = look.scaleStart;
    emitter.scaleXEndMin = emitter.scaleYEndMin = look.scaleEnd;
    emitter.scaleXRange = emitter.scaleYRange = kSizeRange;
}

void PlaceSprite(Sprite& sprite, const char* path, float width, float height, float x, float y)
{
    sprite.SetTexture(path);
    sprite.width = width;
    sprite.height = height;
    sprite.offset = {x, y};
}

void SetUpText(Text& text, int size, bool italic, float x, float y)
{
    text.SetFont(size, true, italic, kInterfaceFont);
    text.offset = {x, y};
}

void SetOpacity(Button& button, float opacity)
{
    for (Sprite* image : {&button.normalImage, &button.hoverImage, &button.pressedImage})
    {
        image->tint.a = opacity;
    }
    button.label.color.a = opacity;
}

// Shown, reacting to the mouse from the next update on, fully opaque.
void MakeActive(Button& button)
{
    button.visible = true;
    button.collidable = true;
    button.active = true;
    SetOpacity(button, 1.0f);
}

// Shown, not reacting, half transparent.
void MakeInactive(Button& button)
{
    button.Deactivate();
    button.visible = true;
    button.collidable = false;
    SetOpacity(button, kInactiveOpacity);
}

void Hide(Button& button)
{
    button.Deactivate();
    button.visible = false;
    button.collidable = false;
}

// A colour component one step back toward full.
float Recover(float component, float step)
{
    return std::min(1.0f, component + step);
}

bool AnyAlive(const std::vector<Character*>& side)
{
    return std::any_of(side.begin(), side.end(), [](const Character* c) { return c->hp > 0; });
}
} // namespace

void CombatScene::StartCombat(const std::string& path)
{
    if (loaded)
    {
        Unload();
    }
    victory = fled = defeated = bossBattle = false;
    loadFailed = false;
    endScene = nullptr;
    // A file without rewards gives none, whatever the battle before it gave.
    foodReward = hpReward = xpReward = 0;
    SetUpWidgets();
    damageText.color.a = 0.0f;
    if (!ReadCombatFile(path))
    {
        gGameApp->LogError("Combat file missing, unreadable or without elements: " + path);
        loadFailed = true;
        return;
    }
    SetUpText(enemyHeader, kRowFontSize, true, kEnemyColumnX, kHeaderY);
    enemyHeader.text = ColumnLine(enemyHeader, kEnemyHeaderFields, kEnemyColumns);
    SetUpParty();
    AddButtons();
    messageText.text.clear();
    messageText.color.a = 0.0f;
    for (int i = 0; i < kAttackSoundCount; ++i)
    {
        attackSounds[i].Load(kAttackSoundPaths[i]);
    }
    fleeSound.Load(kFleeSoundPath);
    battleMusic = RegisterMusic(kMusicPath, kMusicName);
    BuildTurnOrder();
    StartBattle();
    loaded = true;
}

bool CombatScene::ReadCombatFile(const std::string& path)
{
    CombatFile file;
    if (!file.Read(path))
    {
        return false;
    }
    if (file.hasRewards)
    {
        foodReward = file.foodReward;
        xpReward = file.xpReward;
        hpReward = file.hpReward;
    }
    for (const CombatEnemyEntry& entry : file.enemies)
    {
        AICharacter enemy(entry.health, 0, 0, entry.attackPower, entry.defencePower, entry.speed,
                          LookupSkill(entry.skill));
        enemy.isBoss = entry.isBoss;
        enemy.name = entry.name;
        const float index = static_cast<float>(entry.slot);
        PlaceSprite(enemy.sprite, entry.sprite.c_str(), kPortraitSize, kPortraitSize,
                    kEnemyX + kPortraitStepX * index, kPortraitTop + kPortraitStepY * index);
        bossBattle = bossBattle || enemy.isBoss;
        enemies.push_back(enemy);
        Text& row = enemyRows.emplace_back();
        SetUpText(row, kRowFontSize, false, kEnemyColumnX, kHeaderY + kRowStep * index);
    }
    return true;
}

void CombatScene::SetUpParty()
{
    RefreshPartySprites();
    for (Character& member : gGameState.party)
    {
        partyMembers.push_back(&member);
    }
    for (size_t j = 0; j < partyMembers.size(); ++j)
    {
        const float slot = static_cast<float>(j);
        partyMembers[j]->sprite.offset = {kPartyX + kPortraitStepX * slot,
                                          kPartyTop + kPortraitStepY * slot};
        Text& row = partyRows.emplace_back();
        SetUpText(row, kRowFontSize, false, kPartyColumnX, kHeaderY + kRowStep * (slot + 1.0f));
    }
    SetUpText(partyHeader, kRowFontSize, true, kPartyColumnX, kHeaderY);
    partyHeader.text = ColumnLine(partyHeader, kPartyHeaderFields, kPartyColumns);
}

void CombatScene::SetUpWidgets()
{
    if (widgetsReady)
    {
        return;
    }
    widgetsReady = true;
    SetUpButton(attackButton, "Attack", kButtonRowsY[0], &CombatScene::OnAttackPressed);
    SetUpButton(defendButton, "Defend", kButtonRowsY[1], &CombatScene::OnDefendPressed);
    SetUpButton(skillButton, "Skill", kButtonRowsY[2], &CombatScene::OnSkillPressed);
    SetUpButton(fleeButton, "Flee", kButtonRowsY[3], &CombatScene::OnFleePressed);
    SetUpButton(backButton, "Back", kBackButtonY, &CombatScene::OnBackPressed);
    for (int k = 0; k < kTargetButtonCount; ++k)
    {
        SetUpButton(targetButtons[k], "", kButtonRowsY[k], &CombatScene::OnTargetPressed);
    }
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
    SetUpText(messageText, kMessageFontSize, false, kViewCentreX, kMessageY);
    SetUpText(damageText, kDamageFontSize, false, 0.0f, 0.0f);
    // Both stand over the battle's ground, pale sand on an island.
    messageText.outlined = true;
    damageText.outlined = true;
    SetUpEmitters();
}

void CombatScene::SetUpButton(Button& button, const char* caption, float y,
                              void (CombatScene::*handler)(Button*))
{
    button.Setup(kInterfaceFont, kButtonFontSize);
    button.SetWidth(kButtonWidth);
    button.SetHeight(kButtonHeight);
    button.SetText(caption);
    button.SetTint(kButtonTint.r, kButtonTint.g, kButtonTint.b, kButtonTint.a);
    button.position = {kButtonX, y};
    button.onClick = [this, handler](Button* clicked) { (this->*handler)(clicked); };
}

void CombatScene::SetUpEmitters()
{
    casterEmitter.SetTexture(kCasterParticlePath);
    ApplyLook(casterEmitter, kCasterLook);
    for (int e = 0; e < kEffectEmitterCount; ++e)
    {
        effectEmitters[e].SetTexture(kEffectParticlePaths[e]);
        ApplyLook(effectEmitters[e], e + 1 == kAttackEmitter ? kSmallEffectLook : kEffectLook);
    }
}

void CombatScene::AddButtons()
{
    for (Button* button : {&attackButton, &defendButton, &skillButton, &fleeButton})
    {
        AddEntityNow(button);
        MakeInactive(*button);
    }
    skillButton.SetText("Skill");
    AddEntityNow(&backButton);
    Hide(backButton);
    for (Button& target : targetButtons)
    {
        AddEntityNow(&target);
        Hide(target);
    }
}

void CombatScene::BuildTurnOrder()
{
    turnOrder.clear();
    turnOrder.insert(turnOrder.end(), partyMembers.begin(), partyMembers.end());
    for (AICharacter& enemy : enemies)
    {
        turnOrder.push_back(&enemy);
    }
    RollInitiative();
    SortTurnOrder();
}

void CombatScene::RollInitiative()
{
    for (Character* combatant : turnOrder)
    {
        combatant->initiative = static_cast<int>(RandomUnit() * kInitiativeRange);
    }
}

void CombatScene::SortTurnOrder()
{
    // A bubble sort that swaps only strictly smaller sums keeps ties in queue order.
    bool swapped = true;
    while (swapped)
    {
        swapped = false;
        for (size_t i = 0; i + 1 < turnOrder.size(); ++i)
        {
            const Character* first = turnOrder[i];
            const Character* second = turnOrder[i + 1];
            if (first->speed + first->initiative < second->speed + second->initiative)
            {
                std::swap(turnOrder[i], turnOrder[i + 1]);
                swapped = true;
            }
        }
    }
}

void CombatScene::StartBattle()
{
    EndTurn();
    for (Character* member : partyMembers)
    {
        member->skillCooldown = 0;
        member->stunTurns = 0;
    }
    turnTimer = -kTurnDelay;
}

void CombatScene::NextTurn()
{
    while (!turnOrder.empty())
    {
        for (size_t i = 0; i < turnOrder.size(); ++i)
        {
            std::printf("%zu: %s, ", i, turnOrder[i]->name.c_str());
        }
        std::printf("\n");
        std::fflush(stdout);
        currentActor = turnOrder.front();
        currentActor->isDefending = false;
        turnOrder.pop_front();
        if (currentActor->hp <= 0)
        {
            continue;
        }
        turnOrder.push_back(currentActor);
        if (currentActor->stunTurns > 0)
        {
            currentActor->stunTurns -= 1;
            continue;
        }
        if (currentActor->skillCooldown > 0)
        {
            currentActor->skillCooldown -= 1;
        }
        LabelSkillButton();
        if (currentActor->IsAI())
        {
            DeactivateCommands();
        }
        else
        {
            ActivateCommands();
        }
        return;
    }
    currentActor = nullptr;
}

void CombatScene::LabelSkillButton()
{
    std::string caption = currentActor->skill != nullptr ? currentActor->skill->name : "Skill";
    if (currentActor->skillCooldown > 0)
    {
        caption += " (" + std::to_string(currentActor->skillCooldown) + ")";
    }
    skillButton.SetText(caption);
}

void CombatScene::ActivateCommands()
{
    for (Button* button : {&attackButton, &defendButton, &fleeButton})
    {
        MakeActive(*button);
    }
    const bool skillReady = currentActor != nullptr && currentActor->skill != nullptr &&
                            currentActor->skillCooldown == 0;
    if (skillReady)
    {
        MakeActive(skillButton);
    }
    else
    {
        MakeInactive(skillButton);
    }
}

void CombatScene::DeactivateCommands()
{
    for (Button* button : {&attackButton, &defendButton, &skillButton, &fleeButton})
    {
        MakeInactive(*button);
    }
}

void CombatScene::EndTurn()
{
    turnTimer = 0.0f;
    std::vector<Character*> foes = EnemyPointers();
    victory = !AnyAlive(foes);
    defeated = std::none_of(partyMembers.begin(), partyMembers.end(),
                            [](const Character* member) { return member->hp >= 1; });
    DeactivateCommands();
    for (Button* button : {&attackButton, &defendButton, &skillButton, &fleeButton, &backButton})
    {
        button->SetGraphics(&button->normalImage);
    }
    for (Button& target : targetButtons)
    {
        target.SetGraphics(&target.normalImage);
    }
}

bool CombatScene::AwaitingCommand() const
{
    const bool over = victory || defeated || fled;
    return loaded && !over && currentActor != nullptr && !currentActor->IsAI() &&
           turnTimer >= kTurnDelay;
}

void CombatScene::Enter()
{
    Scene::Enter();
    gGameApp->clearColor = kClearColor;
    NEGfxSetBackgroundColor(kClearColor.r, kClearColor.g, kClearColor.b);
    attackMode = skillMode = false;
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
        if (loadFailed && returnScene != nullptr)
        {
            loadFailed = false;
            gGameApp->requestedScene = returnScene;
        }
        return;
    }
    const float dt = gGameApp->ScaledFrameTime();
    if (messageText.color.a > 0.0f)
    {
        messageText.color.a = std::max(0.0f, messageText.color.a - kMessageFadeRate * dt);
    }
    showCursor = true;
    const float threshold = victory || defeated ? kEndDelay : kTurnDelay;
    if (turnTimer < threshold)
    {
        turnTimer += static_cast<float>(gGameApp->frameTime);
        if (turnTimer >= threshold)
        {
            FinishBattle();
        }
    }
    if (endScene != nullptr)
    {
        gGameApp->requestedScene = endScene;
    }
    if (shakeTimer > 0.0f)
    {
        shakeTimer -= static_cast<float>(gGameApp->frameTime);
        const float x = static_cast<float>(RandomUnit() * kShakeReach);
        const float y = static_cast<float>(RandomUnit() * kShakeReach);
        SetCamera(x, y);
    }
    else
    {
        SetCamera(0.0f, 0.0f);
    }
    if (NEInputCheckTriggered(kNEKeyEscape))
    {
        gGameApp->pauseScene->returnScene = this;
        gGameApp->requestedScene = gGameApp->pauseScene.get();
    }
    PlaceTargetArrow();
    Scene::Update();
    casterEmitter.Update();
    for (ParticleEmitter& emitter : effectEmitters)
    {
        emitter.Update();
    }
}

void CombatScene::FinishBattle()
{
    if (fled)
    {
        endScene = returnScene;
        return;
    }
    if (defeated || (victory && bossBattle))
    {
        gGameApp->gameOverScene->reason = defeated ? kGameOverDied : kGameOverVictory;
        endScene = gGameApp->gameOverScene.get();
        return;
    }
    if (victory)
    {
        ApplyRewards();
        return;
    }
    NextTurn();
    if (currentActor != nullptr && currentActor->IsAI())
    {
        static_cast<AICharacter*>(currentActor)->Act(*this);
        EndTurn();
    }
}

void CombatScene::ApplyRewards()
{
    gGameState.hunger = std::min(gGameState.hunger + foodReward, gGameState.maxHunger);
    CombatCompletionScene& rewards = *gGameApp->combatCompletionScene;
    rewards.levelGains.fill(CombatCompletionScene::kNoLevelGain);
    for (size_t j = 0; j < partyMembers.size(); ++j)
    {
        Character& member = *partyMembers[j];
        const int levelBefore = member.level;
        member.Heal(hpReward);
        member.AddExperience(xpReward);
        if (member.level != levelBefore && j < rewards.levelGains.size())
        {
            rewards.levelGains[j] = member.level - levelBefore;
        }
    }
    rewards.foodReward = foodReward;
    rewards.xpReward = xpReward;
    rewards.hpReward = hpReward;
    rewards.returnScene = returnScene;
    rewards.Initialize();
    endScene = &rewards;
}

void CombatScene::PlaceTargetArrow()
{
    targetArrow.offset.x = kOffScreen;
    if (!attackMode && !skillMode)
    {
        return;
    }
    const bool allies = skillMode && currentActor != nullptr && currentActor->skill != nullptr &&
                        currentActor->skill->targetsAllies;
    std::vector<Text>& rows = allies ? partyRows : enemyRows;
    for (int k = 0; k < kTargetButtonCount && k < static_cast<int>(rows.size()); ++k)
    {
        Button& button = targetButtons[k];
        if (button.visible &&
            button.ContainsPoint(static_cast<float>(cursorX), static_cast<float>(cursorY)))
        {
            targetArrow.offset = {rows[k].offset.x + kArrowOffsetX,
                                  rows[k].offset.y + kArrowOffsetY};
        }
    }
}

void CombatScene::OnAttackPressed(Button*)
{
    attackMode = true;
    skillMode = false;
    ShowTargets();
}

void CombatScene::OnSkillPressed(Button*)
{
    skillMode = true;
    attackMode = false;
    ShowTargets();
}

void CombatScene::OnDefendPressed(Button*)
{
    if (currentActor == nullptr)
    {
        return;
    }
    currentActor->isDefending = true;
    ShowMessage(currentActor->name + " defends!");
    EndTurn();
}

bool CombatScene::FleeSucceeds(double roll, int randMax, int required, bool boss)
{
    return !boss && static_cast<int>(roll * randMax) > required;
}

void CombatScene::OnFleePressed(Button*)
{
    const int randMax = GetGlobalDataInt("Flee_RandMax");
    const int required = GetGlobalDataInt("Flee_ReqVal");
    const double roll = RandomUnit();
    if (FleeSucceeds(roll, randMax, required, bossBattle))
    {
        ShowMessage("Successfully ran away!");
        fled = true;
        if (!gGameApp->muted)
        {
            fleeSound.Play(0);
        }
    }
    else
    {
        ShowMessage("Failed to run away!");
    }
    EndTurn();
}

Character* CombatScene::TargetOf(int k)
{
    const bool allies = skillMode && currentActor != nullptr && currentActor->skill != nullptr &&
                        currentActor->skill->targetsAllies;
    if (allies)
    {
        return k < static_cast<int>(partyMembers.size()) ? partyMembers[k] : nullptr;
    }
    return k < static_cast<int>(enemies.size()) ? &enemies[k] : nullptr;
}

void CombatScene::ShowTargets()
{
    for (Button* button : {&attackButton, &defendButton, &skillButton, &fleeButton})
    {
        Hide(*button);
    }
    MakeActive(backButton);
    for (int k = 0; k < kTargetButtonCount; ++k)
    {
        Button& button = targetButtons[k];
        const Character* target = TargetOf(k);
        Hide(button);
        if (target != nullptr && target->hp > 0)
        {
            button.SetText(target->name);
            MakeActive(button);
        }
    }
}

void CombatScene::HideTargets()
{
    // Deactivated first, the command buttons react only from the next update on: the
    // click that hid the targets cannot also land on the button under the pointer.
    for (Button* button : {&attackButton, &defendButton, &skillButton, &fleeButton})
    {
        button->Deactivate();
    }
    if (AwaitingCommand())
    {
        ActivateCommands();
    }
    else
    {
        DeactivateCommands();
    }
    Hide(backButton);
    for (Button& button : targetButtons)
    {
        Hide(button);
    }
}

void CombatScene::OnBackPressed(Button*)
{
    attackMode = skillMode = false;
    HideTargets();
}

void CombatScene::OnTargetPressed(Button* pressed)
{
    const auto found = std::find_if(targetButtons.begin(), targetButtons.end(),
                                    [pressed](const Button& b) { return &b == pressed; });
    Character* target = TargetOf(static_cast<int>(found - targetButtons.begin()));
    if (currentActor == nullptr || target == nullptr)
    {
        return;
    }
    if (skillMode && currentActor->skill != nullptr)
    {
        UseSkill(*currentActor->skill, *currentActor, *target);
    }
    else if (attackMode)
    {
        Attack(*currentActor, *target);
    }
    attackMode = skillMode = false;
    HideTargets();
    EndTurn();
}

int CombatScene::AttackDamage(const Character& attacker, const Character& target)
{
    int damage = 0;
    if (!attacker.IsAI() && gGameApp->debugHeavyHits)
    {
        damage = attacker.attackPower * kHeavyHitFactor;
    }
    else if (target.isDefending)
    {
        damage = static_cast<int>(attacker.attackPower * kDefendingFactor);
    }
    else
    {
        damage = attacker.attackPower - target.defencePower / kDefenceDivisor;
    }
    // A weak blow on a strong defence does nothing; it never heals the target.
    return std::max(0, damage);
}

void CombatScene::Attack(Character& attacker, Character& target)
{
    ShowMessage(attacker.name + " attacked " + target.name + "!");
    const int damage = AttackDamage(attacker, target);
    if (target.IsAI() || !gGameApp->debugInvulnerable)
    {
        target.hp -= damage;
        if (target.hp <= 0)
        {
            target.Fall();
        }
    }
    Flash(target, false);
    ShowDamage(-damage, target, kDamageColor);
    shakeTimer = kShakeTime;
    BurstAtCaster(attacker);
    effectEmitters[kAttackEmitter - 1].EmitBurst(target.sprite.offset.x, target.sprite.offset.y,
                                                 kAttackBurst);
    if (!gGameApp->muted)
    {
        const int last = kAttackSoundCount - 1;
        const int pick = std::min(last, static_cast<int>(RandomUnit() * kAttackSoundCount));
        attackSounds[pick].Play(0);
    }
}

void CombatScene::UseSkill(Skill& skill, Character& caster, Character& target)
{
    const int hpBefore = target.hp;
    skill.effect(caster, target);
    ShowMessage(caster.name + " used " + skill.name + " on " + target.name + "!");
    const int change = target.hp - hpBefore;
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
    const bool known = skill.particleEffect >= 1 && skill.particleEffect <= kEffectEmitterCount;
    ParticleEmitter& effect = effectEmitters[known ? skill.particleEffect - 1 : 0];
    effect.EmitBurst(target.sprite.offset.x, target.sprite.offset.y, kSkillBurst);
    BurstAtCaster(caster);
    caster.skillCooldown = skill.cooldown;
    if (!gGameApp->muted)
    {
        skill.PlaySound();
    }
}

void CombatScene::BurstAtCaster(const Character& caster)
{
    const double aim = caster.IsAI() ? kAimAtParty : kAimAtEnemies;
    casterEmitter.SetEmission(aim, kAimRange, kCasterSpeed, kCasterSpeedRange, kCasterDrag,
                              kCasterDragRange);
    casterEmitter.EmitBurst(caster.sprite.offset.x, caster.sprite.offset.y, kCasterBurst);
}

void CombatScene::ShowMessage(const std::string& message)
{
    messageText.text = message;
    messageText.CentreOnX(kViewCentreX);
    messageText.color.a = 1.0f;
}

void CombatScene::ShowDamage(int change, const Character& target, const Color& color)
{
    damageText.text = std::to_string(change);
    damageText.color = color;
    damageText.offset = target.sprite.offset;
}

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

Text* CombatScene::RowOf(const Character& combatant)
{
    for (size_t j = 0; j < partyMembers.size() && j < partyRows.size(); ++j)
    {
        if (partyMembers[j] == &combatant)
        {
            return &partyRows[j];
        }
    }
    for (size_t i = 0; i < enemies.size() && i < enemyRows.size(); ++i)
    {
        if (&enemies[i] == &combatant)
        {
            return &enemyRows[i];
        }
    }
    return nullptr;
}

std::vector<Character*> CombatScene::EnemyPointers()
{
    std::vector<Character*> pointers;
    for (AICharacter& enemy : enemies)
    {
        pointers.push_back(&enemy);
    }
    return pointers;
}

void CombatScene::Draw()
{
    if (!loaded)
    {
        return;
    }
    (shipBackground ? shipDeckBackground : background).Draw();
    upperLayer.Draw();
    targetArrow.Draw();
    actorArrow.Draw();
    for (AICharacter& enemy : enemies)
    {
        enemy.sprite.Draw();
    }
    for (Character* member : partyMembers)
    {
        member->sprite.Draw();
    }
    casterEmitter.Draw();
    for (ParticleEmitter& emitter : effectEmitters)
    {
        emitter.Draw();
    }
    enemyHeader.Draw();
    partyHeader.Draw();
    messageText.Draw();
    DrawRows(EnemyPointers(), enemyRows);
    DrawRows(partyMembers, partyRows);
    Scene::Draw();
    const float dt = gGameApp->ScaledFrameTime();
    if (damageText.color.a > 0.0f)
    {
        damageText.color.a = std::max(0.0f, damageText.color.a - kDamageFadeRate * dt);
        damageText.offset.y -= kDamageRiseRate * dt;
    }
    damageText.Draw();
    cursorSprite.Draw();
}

std::string CombatScene::RowText(Text& row, const Character& combatant)
{
    const auto outOf = [](int value, int whole)
    { return std::to_string(value) + "/" + std::to_string(whole); };
    std::vector<std::string> fields;
    if (combatant.IsAI())
    {
        fields = {combatant.name, std::to_string(combatant.hp),
                  std::to_string(combatant.attackPower), std::to_string(combatant.defencePower),
                  std::to_string(combatant.speed)};
    }
    else
    {
        fields = {combatant.name,
                  std::to_string(combatant.level),
                  outOf(combatant.hp, combatant.maxHp),
                  std::to_string(combatant.attackPower),
                  std::to_string(combatant.defencePower),
                  std::to_string(combatant.speed),
                  outOf(combatant.xp, combatant.xpToNextLevel)};
    }
    // A stunned combatant's row says so, besides being drawn faint.
    if (combatant.hp > 0 && combatant.stunTurns > 0)
    {
        fields.push_back(kStunnedLabel);
    }
    return ColumnLine(row, fields, combatant.IsAI() ? kEnemyColumns : kPartyColumns);
}

std::string CombatScene::ColumnLine(Text& ruler, const std::vector<std::string>& fields,
                                    const std::vector<float>& columns)
{
    ruler.text = " ";
    const float space = ruler.Width();
    std::string line;
    for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i)
    {
        if (i > 0)
        {
            ruler.text = line;
            const float gap = columns[i] - ruler.Width();
            const long spaces = space > 0.0f ? std::lround(gap / space) : 1;
            line.append(static_cast<std::size_t>(std::max(1L, spaces)), ' ');
        }
        line += fields[i];
    }
    ruler.text = line;
    return line;
}

void CombatScene::DrawRows(const std::vector<Character*>& side, std::vector<Text>& rows)
{
    const float step = gGameApp->ScaledFrameTime();
    for (size_t i = 0; i < side.size() && i < rows.size(); ++i)
    {
        Character& combatant = *side[i];
        Text& row = rows[i];
        row.text = RowText(row, combatant);
        // Hit flashes fade back to the full colours in a second.
        Color& tint = combatant.sprite.tint;
        tint.r = Recover(tint.r, step);
        tint.g = Recover(tint.g, step);
        tint.b = Recover(tint.b, step);
        row.color.r = Recover(row.color.r, step);
        row.color.g = Recover(row.color.g, step);
        row.color.b = Recover(row.color.b, step);
        if (combatant.hp > 0)
        {
            row.color.a = combatant.stunTurns > 0 ? kStunnedRowOpacity : 1.0f;
        }
        else
        {
            row.color.g = row.color.b = 0.0f;
        }
        if (&combatant == currentActor)
        {
            row.color = kActorRowColor;
            actorArrow.offset = {row.offset.x + kArrowOffsetX, row.offset.y + kArrowOffsetY};
        }
        row.Draw();
    }
}

void CombatScene::Unload()
{
    ClearEntities();
    enemies.clear();
    enemyRows.clear();
    partyRows.clear();
    partyMembers.clear();
    turnOrder.clear();
    currentActor = nullptr;
    attackMode = skillMode = false;
    casterEmitter.Free();
    for (ParticleEmitter& emitter : effectEmitters)
    {
        emitter.Free();
    }
    for (SoundRecord& sound : attackSounds)
    {
        sound.Release();
    }
    fleeSound.Release();
    loaded = false;
}
