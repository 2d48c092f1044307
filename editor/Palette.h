#pragma once

#include "entity/Sprite.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class Button;
class LevelEditor;

// The palette at the foot of the editor: a tab per world, in the order of the worlds' tables
// of kinds (the sea's, then the islands'), and the entries of the chosen tab in rows, each a
// button with a small picture of its kind's graphic and its name. The definitions file gives
// each kind its default element; a table kind without a definition, or a definition that no
// table names, is reported, and such definitions are offered in a tab of their own.
class Palette
{
public:
    // The tabs' captions.
    static constexpr const char* kSeaTab = "Sea";
    static constexpr const char* kIslandTab = "Island";
    static constexpr const char* kOtherTab = "Other";
    // Where the palette lies in the view: the tab row, then the rows of entries.
    static constexpr float kLeft = 0.0f;
    static constexpr float kTabTop = 404.0f;
    static constexpr float kTabWidth = 96.0f;
    static constexpr float kTabHeight = 28.0f;
    static constexpr float kEntriesTop = 436.0f;
    static constexpr float kEntryWidth = 192.0f;
    static constexpr float kEntryHeight = 28.0f;
    static constexpr int kEntriesPerRow = 5;

    // One tab: its button and the palette entries (indices into the editor's palette) on it.
    struct Tab
    {
        std::string name;
        Button* button = nullptr;
        std::vector<std::size_t> entries;
    };

    std::vector<Tab> tabs;
    // The tab whose entries are shown.
    std::size_t shownTab = 0;

    // Sorts the editor's palette entries into tabs and makes the tab buttons and one entry
    // button per entry (in editor.paletteButtons, owned by the scene), showing the first tab
    // that has entries; reports name the definitions file.
    void SetUp(LevelEditor& editor, const std::string& definitions);
    // Shows the entries of tab and hides the others'.
    void ShowTab(std::size_t tab);
    // The tab that holds palette entry entry.
    std::size_t TabOf(std::size_t entry) const;
    // Draws the picture of every shown entry on the left of its button.
    void DrawPictures();
    // Forgets the tabs and the pictures (the buttons go with the scene).
    void Free();

private:
    // The entry buttons, one per palette entry at the same index (owned by the scene).
    std::vector<Button*> entryButtons;
    // One picture per entry button, or null for an entry with no image.
    std::vector<std::unique_ptr<Sprite>> pictures;

    // The tab button of tab, in the row above the entries.
    void AddTabButton(LevelEditor& editor, std::size_t tab);
    // The entry button of palette entry entry, at its place among its tab's entries.
    void AddEntryButton(LevelEditor& editor, std::size_t entry, const std::string& caption,
                        std::size_t place);
};
