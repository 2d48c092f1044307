#include "gui/FocusNavigator.h"

#include "core/Controls.h"
#include "core/GameApp.h"
#include "engine/NEInput.h"
#include "gui/Button.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// A move goes to a button at most as far off to the side as it is ahead; of those, one off
// to the side counts this much more per pixel to the side, so that a move keeps to its
// column or row when one goes that way.
constexpr float kSideWeight = 2.0f;
// Centres closer than this along the move count as level with the focused one.
constexpr float kLevel = 1.0f;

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

// Half the button's size across a direction: buttons whose centres are closer to the side
// than this share its column (or row).
float HalfAcross(const Button& button, float dx)
{
    return (dx != 0.0f ? button.height : button.width) * 0.5f;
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
    const bool wasShown = RingShown();
    bool pressedBack = false;
    if (ActionTriggered(Action::MenuBack))
    {
        gGameApp->focusRingShown = true;
        if (backButton != nullptr && CanFocus(backButton))
        {
            Press(*backButton);
            pressedBack = true;
        }
    }
    else if (ActionTriggered(Action::MenuConfirm))
    {
        gGameApp->focusRingShown = true;
        if (Button* focused = Focused(); focused != nullptr && wasShown)
        {
            Press(*focused);
        }
    }
    for (const Direction& direction : kDirections)
    {
        if (!pressedBack && ActionTriggered(direction.action))
        {
            gGameApp->focusRingShown = true;
            if (wasShown)
            {
                Move(direction.dx, direction.dy);
            }
        }
    }
    ShowFocus();
    return pressedBack;
}

void FocusNavigator::Move(float dx, float dy)
{
    const Button* from = Focused();
    if (from == nullptr)
    {
        return;
    }
    std::size_t to = NearestTowards(*from, dx, dy);
    if (to == page.size())
    {
        to = FarthestAgainst(*from, dx, dy);
    }
    if (to < page.size())
    {
        focusedIndex = to;
    }
}

std::size_t FocusNavigator::NearestTowards(const Button& from, float dx, float dy) const
{
    std::size_t best = page.size();
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < page.size(); ++i)
    {
        const Bearing bearing = BearingOf(from, *page[i], dx, dy);
        const float score = bearing.ahead + kSideWeight * bearing.aside;
        const bool ahead = bearing.ahead > kLevel && bearing.aside <= bearing.ahead;
        if (page[i] != &from && CanFocus(page[i]) && ahead && score < bestScore)
        {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::size_t FocusNavigator::FarthestAgainst(const Button& from, float dx, float dy) const
{
    std::size_t best = page.size();
    float farthest = -kLevel;
    for (std::size_t i = 0; i < page.size(); ++i)
    {
        const Bearing bearing = BearingOf(from, *page[i], dx, dy);
        const bool inLine = bearing.aside < HalfAcross(from, dx);
        if (page[i] != &from && CanFocus(page[i]) && inLine && bearing.ahead < farthest)
        {
            best = i;
            farthest = bearing.ahead;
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
