/*
 * Builds one volume row from two step buttons and a line of text. SetUp runs first, because it
 * stores the name and row middle that Show uses; the text is composed by Show, so each change of
 * value needs another call before Draw displays it.
 */
#include "menus/VolumeStepper.h"

#include "core/GameConstants.h"
#include "menus/MenuButtonPlaces.h"
#include "menus/MenuLayout.h"

namespace
{
constexpr int kStepCaptionSize = 32;
constexpr int kLineSize = 28;
constexpr const char* kLowerCaption = "-";
constexpr const char* kRaiseCaption = "+";
} // namespace

void VolumeStepper::SetUp(const std::string& name, float y, StepCallback onStep)
{
    name_ = name;
    middleY_ = y + kVolumeRow.height / 2.0f;
    const MenuButtonLook lower = {kLowerCaption,     kStepCaptionSize,       kVolumeRow.buttonWidth,
                                  kVolumeRow.height, {kVolumeRow.lowerX, y}, kMenuForwardTint};
    MenuButtonLook raise = lower;
    raise.caption = kRaiseCaption;
    raise.position.x = kVolumeRow.raiseX;
    // Each button keeps its own copy of onStep, so the caller's callback may go out of scope after
    // SetUp.
    SetUpMenuButton(lowerButton, lower, [onStep](Button*) { onStep(-1); });
    SetUpMenuButton(raiseButton, raise, [onStep](Button*) { onStep(+1); });
    line.SetFont(kLineSize, true, false, kInterfaceFont);
    line.outlined = true;
}

void VolumeStepper::Show(int value)
{
    line.text = name_ + " " + std::to_string(value);
    line.CentreOn(kViewCentreX, middleY_);
}

void VolumeStepper::Draw()
{
    line.Draw();
}
