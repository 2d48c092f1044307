/*
 * Sorts the editor's palette entries into tabs for the sea, the islands and whatever is left, and
 * gives each entry a button and, where it has an image, a small picture. SetUp does this after the
 * palette has been loaded and ends by showing the first tab that has entries. Entry numbers tie
 * everything together: the tabs store indices into the editor's palette, and entryButtons and
 * pictures are indexed the same way, so the palette must not be reordered without a new SetUp.
 * DrawPictures then follows the shown tab.
 */
#include "editor/Palette.h"

#include "core/Color.h"
#include "core/DataError.h"
#include "core/GameConstants.h"
#include "editor/EditorEntity.h"
#include "editor/LevelEditor.h"
#include "entity/TexturedMesh.h"
#include "gui/Button.h"
#include "world/island/IslandKinds.h"
#include "world/overworld/SeaKinds.h"

#include <algorithm>
#include <set>

namespace
{
constexpr int kFontSize = 16;
// The picture's square on an entry button, from the button's left edge.
constexpr float kPictureSide = 24.0f;
constexpr float kPictureInset = 26.0f;
constexpr float kPictureGap = 4.0f;
// The shown tab's button is green, the others grey; white captions read on both.
constexpr Color kShownTabTint = {0.1f, 0.55f, 0.2f, 1.0f};
constexpr Color kHiddenTabTint = {0.4f, 0.4f, 0.4f, 1.0f};

// The image file of a palette entry's graphic, or empty text for one with no image.
std::string ImageOf(const EditorEntity& entry)
{
    // An entry without a graphic gives null from both casts and so the empty text, which makes
    // PictureOf return before it reads the graphic's size.
    if (const auto* sprite = dynamic_cast<const Sprite*>(entry.graphics))
    {
        return sprite->file;
    }
    if (const auto* mesh = dynamic_cast<const TexturedMesh*>(entry.graphics))
    {
        return mesh->file;
    }
    return "";
}

// Cuts short an entry's caption that the button could not step down far enough at its
// smallest caption size, until its ink fits the face.
void CutCaption(Button& button)
{
    const std::string caption = button.label.text;
    // Each pass cuts the original caption, not the label, which already ends in the cut mark. At
    // least one character stays, even if that still does not fit.
    for (std::size_t kept = caption.size(); !button.CaptionFits() && kept > 1;)
    {
        --kept;
        button.SetText(caption.substr(0, kept) + LevelEditor::kCutMark);
    }
}

// The entry's graphic scaled to fit the picture's square, keeping its proportions.
std::unique_ptr<Sprite> PictureOf(const EditorEntity& entry)
{
    const std::string image = ImageOf(entry);
    if (image.empty())
    {
        return nullptr;
    }
    auto picture = std::make_unique<Sprite>();
    picture->SetTexture(image.c_str());
    // The lower bound of 1 keeps the division below from meeting zero. A graphic of 96 by 48 gets
    // the scale 24 / 96 = 0.25 and becomes 24 by 12; one of 12 by 6 is enlarged to the same size.
    const float width = std::max(entry.graphics->width, 1.0f);
    const float height = std::max(entry.graphics->height, 1.0f);
    const float scale = kPictureSide / std::max(width, height);
    picture->width = width * scale;
    picture->height = height * scale;
    return picture;
}

// An island kind's caption: its name, told apart from the sea kind of the same name.
std::string IslandCaption(const IslandKind& kind)
{
    if (FindSeaKind(kind.name) == nullptr)
    {
        return kind.name;
    }
    return std::string(kind.name) +
           (kind.build == IslandBuild::kGround ? " (ground)" : " (island)");
}

// The first entry not yet taken whose element is named name, or the palette's size.
std::size_t FirstFree(const LevelEditor& editor, const std::vector<bool>& taken,
                      const std::string& name)
{
    // taken must be as long as the palette, since both are read with the same index.
    for (std::size_t i = 0; i < editor.palette.size(); ++i)
    {
        if (!taken[i] && editor.palette[i]->elementName == name)
        {
            return i;
        }
    }
    return editor.palette.size();
}

// Puts on tab, in the table's order, the first free definition of each of the table's kinds,
// and reports the kinds that have none; captions are the kinds' captions, by entry.
template <typename Build, typename Caption>
void TakeKinds(const std::string& definitions, const LevelEditor& editor,
               std::span<const ElementKind<Build>> table, Palette::Tab& tab,
               std::vector<bool>& taken, std::vector<std::string>& captions, Caption caption)
{
    for (const ElementKind<Build>& kind : table)
    {
        // Goes through the table rather than the palette, so the tab's order does not depend on
        // the definitions file. The palette's size stands for a kind without a definition, which
        // gets a warning and no button.
        const std::size_t entry = FirstFree(editor, taken, kind.name);
        if (entry == editor.palette.size())
        {
            DataWarning(definitions, kind.name,
                        "no palette definition for the " + tab.name + " kind; it cannot be placed");
            continue;
        }
        taken[entry] = true;
        captions[entry] = caption(kind);
        tab.entries.push_back(entry);
    }
}
} // namespace

void Palette::SetUp(LevelEditor& editor, const std::string& definitions)
{
    std::vector<std::string> captions(editor.palette.size());
    std::vector<bool> taken(editor.palette.size(), false);
    // The buttons are null until AddTabButton fills them in, and ShowTab uses the button of each
    // tab, so it can only run after the loop below.
    tabs = {{kSeaTab, nullptr, {}}, {kIslandTab, nullptr, {}}};
    // Both calls share taken, so a name known to both worlds needs two definitions: the first goes
    // to the sea, the second to the islands. With a single one the sea gets it and the islands'
    // kind is reported.
    TakeKinds(definitions, editor, SeaKinds(), tabs[0], taken, captions,
              [](const SeaKind& kind) { return std::string(kind.name); });
    TakeKinds(definitions, editor, IslandKinds(), tabs[1], taken, captions, IslandCaption);
    Tab other{kOtherTab, nullptr, {}};
    // Entries that neither table took go on a further tab, so each palette entry ends up on
    // exactly one tab and gets one button.
    for (std::size_t i = 0; i < editor.palette.size(); ++i)
    {
        if (!taken[i])
        {
            DataWarning(definitions, editor.palette[i]->elementName,
                        "no kind of the sea or the islands has this name");
            captions[i] = editor.palette[i]->elementName;
            other.entries.push_back(i);
        }
    }
    if (!other.entries.empty())
    {
        tabs.push_back(std::move(other));
    }
    // Sized before the loop, because AddEntryButton writes into both lists by entry number and not
    // in order.
    entryButtons.assign(editor.palette.size(), nullptr);
    pictures.resize(editor.palette.size());
    for (std::size_t tab = 0; tab < tabs.size(); ++tab)
    {
        AddTabButton(editor, tab);
        for (std::size_t place = 0; place < tabs[tab].entries.size(); ++place)
        {
            const std::size_t entry = tabs[tab].entries[place];
            AddEntryButton(editor, entry, captions[entry], place);
        }
    }
    editor.paletteButtons = entryButtons;
    // The first two tabs exist even when empty, so 0 is a valid choice when no tab has entries.
    const auto firstFull =
        std::find_if(tabs.begin(), tabs.end(), [](const Tab& tab) { return !tab.entries.empty(); });
    ShowTab(firstFull == tabs.end() ? 0 : static_cast<std::size_t>(firstFull - tabs.begin()));
}

void Palette::AddTabButton(LevelEditor& editor, std::size_t tab)
{
    Button* button = editor.AddEntity(std::make_unique<Button>());
    button->Setup(kInterfaceFont, kFontSize);
    button->SetWidth(kTabWidth);
    button->SetHeight(kTabHeight);
    button->SetText(tabs[tab].name);
    button->position = {kLeft + kTabWidth * static_cast<float>(tab), kTabTop};
    // The button keeps this palette's address and the tab's number, so the palette must stay where
    // it is for as long as the button can be pressed. While the confirm box is open the press does
    // nothing.
    button->onPress = [this, &editor, tab](Button*)
    {
        if (!editor.confirmBox.IsOpen())
        {
            ShowTab(tab);
        }
    };
    tabs[tab].button = button;
}

void Palette::AddEntryButton(LevelEditor& editor, std::size_t entry, const std::string& caption,
                             std::size_t place)
{
    Button* button = editor.AddEntity(std::make_unique<Button>());
    button->Setup(kInterfaceFont, kFontSize);
    button->SetWidth(kEntryWidth);
    // The caption starts 26 + 24 + 4 = 54 from the button's left edge, just past the picture. The
    // inset counts from the face instead, so the face's own distance from that edge is taken off.
    button->captionInset = kPictureInset + kPictureSide + kPictureGap - button->FaceLeft();
    button->SetHeight(kEntryHeight);
    button->SetText(caption);
    // Width, inset and text must be set by now, as the cut depends on whether the caption fits.
    CutCaption(*button);
    // Fills row by row: with three entries to a row, place 7 would be in row 2, column 1, both
    // counted from 0.
    const std::size_t row = place / kEntriesPerRow;
    const std::size_t column = place % kEntriesPerRow;
    button->position = {kLeft + kEntryWidth * static_cast<float>(column),
                        kEntriesTop + kEntryHeight * static_cast<float>(row)};
    button->SetTint(0.0f, 0.0f, 1.0f, 1.0f);
    button->onPress = [&editor](Button* pressed) { editor.OnPalettePressed(pressed); };
    entryButtons[entry] = button;
    pictures[entry] = PictureOf(*editor.palette[entry]);
}

void Palette::ShowTab(std::size_t tab)
{
    shownTab = tab;
    for (std::size_t i = 0; i < tabs.size(); ++i)
    {
        const Color& tint = i == tab ? kShownTabTint : kHiddenTabTint;
        tabs[i].button->SetTint(tint.r, tint.g, tint.b, tint.a);
        for (std::size_t entry : tabs[i].entries)
        {
            // Places count from 0 on each tab, so buttons of different tabs lie on top of each
            // other. Hiding alone is not enough: the hidden ones are made inactive as well.
            entryButtons[entry]->visible = i == tab;
            entryButtons[entry]->active = i == tab;
        }
    }
}

std::size_t Palette::TabOf(std::size_t entry) const
{
    for (std::size_t tab = 0; tab < tabs.size(); ++tab)
    {
        if (std::ranges::find(tabs[tab].entries, entry) != tabs[tab].entries.end())
        {
            return tab;
        }
    }
    // The number of tabs stands for an entry that is on none; callers must test for it before
    // using it as an index.
    return tabs.size();
}

void Palette::DrawPictures()
{
    // Before SetUp and after Free there are no tabs, and shownTab would index an empty list.
    if (tabs.empty())
    {
        return;
    }
    for (std::size_t entry : tabs[shownTab].entries)
    {
        Sprite* picture = pictures[entry].get();
        if (picture == nullptr)
        {
            continue;
        }
        const Button& button = *entryButtons[entry];
        // The centre of the picture's square, 26 + 12 = 38 from the button's left edge and half
        // way down. It is worked out at each draw, so the picture follows its button.
        picture->offset = {button.position.x + kPictureInset + kPictureSide * 0.5f,
                           button.position.y + button.height * 0.5f};
        picture->Draw();
    }
}

void Palette::Free()
{
    // The buttons were handed to the editor, so only the pointers to them go here, while the
    // pictures are destroyed. A button's handler must not call ShowTab after this, until SetUp has
    // run again.
    tabs.clear();
    entryButtons.clear();
    pictures.clear();
    shownTab = 0;
}
