#include "gui/FocusNavigator.h"

#include "core/Controls.h"
#include "core/GameApp.h"
#include "engine/NEInput.h"
#include "gui/Button.h"

#include <algorithm>
#include <cmath>

namespace
{
// The four menu directions with their steps on the screen.
struct Direction
{
    Action action;
    float dx;
    float dy;
};
constexpr Direction kDirections[] = {
    {Action::MenuUp, 0.0f, -1.0f},
    {Action::MenuDown, 0.0f, 1.0f},
    {Action::MenuLeft, -1.0f, 0.0f},
    {Action::MenuRight, 1.0f, 0.0f},
};

// Centres closer than this along a move stand level with each other: in one row (or column).
constexpr float kLevel = 8.0f;

struct Centre
{
    float x;
    float y;
};

Centre CentreOf(const Button& button)
{
    return {button.position.x + button.width * 0.5f, button.position.y + button.height * 0.5f};
}

// How far a button lies from another along a direction and to its side.
struct Bearing
{
    float ahead;
    float aside;
};

Bearing BearingOf(const Button& from, const Button& to, float dx, float dy)
{
    const Centre a = CentreOf(from);
    const Centre b = CentreOf(to);
    const float x = b.x - a.x;
    const float y = b.y - a.y;
    return {x * dx + y * dy, std::fabs(x * dy - y * dx)};
}

// True when a move left or right may go from one button to the other: they share a row,
// their heights overlapping. Up and down go from row to row wherever the buttons stand.
bool MayGo(const Button& from, const Button& to, float dx, const Bearing& bearing)
{
    return dx == 0.0f || bearing.aside < (from.height + to.height) * 0.5f;
}

// True when a bearing is a better goal than another: the nearer row (or column) along the
// move, and in one row the button nearer to the side.
bool Nearer(const Bearing& a, const Bearing& b)
{
    if (std::fabs(a.ahead - b.ahead) > kLevel)
    {
        return a.ahead < b.ahead;
    }
    return a.aside < b.aside;
}

void Press(Button& button)
{
    button.OnPress();
    button.OnClick();
}
} // namespace

void FocusNavigator::SetPage(const std::vector<Button*>& buttons, Button* back)
{
    for (Button* button : page)
    {
        if (button->focused)
        {
            button->SetFocused(false);
        }
    }
    page = buttons;
    backButton = back;
    focusedIndex = 0;
}

void FocusNavigator::Focus(const Button* button)
{
    const auto found = std::find(page.begin(), page.end(), button);
    if (found != page.end())
    {
        focusedIndex = static_cast<std::size_t>(found - page.begin());
    }
}

bool FocusNavigator::RingShown()
{
    return gGameApp->focusRingShown;
}

bool FocusNavigator::CanFocus(const Button* button)
{
    return button->scene != nullptr && button->visible && button->active;
}

Button* FocusNavigator::Focused() const
{
    if (focusedIndex < page.size() && CanFocus(page[focusedIndex]))
    {
        return page[focusedIndex];
    }
    for (Button* button : page)
    {
        if (CanFocus(button))
        {
            return button;
        }
    }
    return nullptr;
}

bool FocusNavigator::Update()
{
    int dx = 0;
    int dy = 0;
    NEInputGetCursorRawDelta(&dx, &dy);
    if (dx != 0 || dy != 0)
    {
        gGameApp->focusRingShown = false;
    }
    const bool pressedBack = ActionTriggered(Action::MenuBack) && PressBack();
    if (!pressedBack)
    {
        ConfirmOrMove();
    }
    ShowFocus();
    return pressedBack;
}

bool FocusNavigator::PressBack()
{
    gGameApp->focusRingShown = true;
    if (backButton == nullptr || !CanFocus(backButton))
    {
        return false;
    }
    Press(*backButton);
    return true;
}

void FocusNavigator::ConfirmOrMove()
{
    // While the ring is hidden, a key only shows it: nothing unseen is pressed or left.
    const bool wasShown = RingShown();
    if (ActionTriggered(Action::MenuConfirm))
    {
        gGameApp->focusRingShown = true;
        if (Button* focused = Focused(); focused != nullptr && wasShown)
        {
            Press(*focused);
        }
        return;
    }
    for (const Direction& direction : kDirections)
    {
        if (ActionTriggered(direction.action))
        {
            gGameApp->focusRingShown = true;
            if (wasShown)
            {
                Move(direction.dx, direction.dy);
            }
        }
    }
}

void FocusNavigator::Move(float dx, float dy)
{
    const Button* from = Focused();
    if (from == nullptr)
    {
        return;
    }
    std::size_t to = Goal(*from, dx, dy, true);
    if (to == page.size())
    {
        to = Goal(*from, dx, dy, false);
    }
    if (to < page.size())
    {
        focusedIndex = to;
    }
}

std::size_t FocusNavigator::Goal(const Button& from, float dx, float dy, bool ahead) const
{
    std::size_t best = page.size();
    Bearing bestBearing = {0.0f, 0.0f};
    for (std::size_t i = 0; i < page.size(); ++i)
    {
        const Bearing bearing = BearingOf(from, *page[i], dx, dy);
        const bool onItsSide = ahead ? bearing.ahead > kLevel : bearing.ahead < -kLevel;
        if (!onItsSide || !CanFocus(page[i]) || !MayGo(from, *page[i], dx, bearing))
        {
            continue;
        }
        if (best == page.size() || Nearer(bearing, bestBearing))
        {
            best = i;
            bestBearing = bearing;
        }
    }
    return best;
}

void FocusNavigator::ShowFocus()
{
    const Button* focused = RingShown() ? Focused() : nullptr;
    for (Button* button : page)
    {
        const bool wanted = button == focused;
        if (button->focused != wanted)
        {
            button->SetFocused(wanted);
        }
    }
}

void FocusNavigator::Draw()
{
    const Button* focused = Focused();
    if (RingShown() && focused != nullptr)
    {
        ring.Draw(focused->position.x, focused->position.y, focused->width, focused->height);
    }
}
