#pragma once

#include "editor/EditorEntity.h"
#include "editor/LevelEditor.h"
#include "engine/NEKeys.h"
#include "gui/WidgetRunTest.h"
#include "support/ArcFixture.h"
#include "support/PlayerFiles.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The real game with the level editor opened by Left Ctrl+F1, driven through GameFrame with
// the scripted keyboard and mouse. The game directory, where the editor reads its palette
// and reads and writes levels, is a temporary folder; images still come from the build.
class EditorRunTest : public WidgetRunTest
{
protected:
    // The palette most tests use: a box, a ball and a sign.
    static std::vector<arcfixture::Element> SmallPalette()
    {
        return {Entry("Box", {{"layer", "3"}, {"speed", "12"}},
                      {Mask("AABB", {{"width", "64"}, {"height", "32"}}), Picture()}),
                Entry("Ball", {{"layer", "2"}}, {Mask("Circle", {{"radius", "10"}}), Picture()}),
                Entry("Sign", {{"layer", "4"}},
                      {Mask("AABB", {{"width", "40"}, {"height", "40"}}),
                       {"Graphic",
                        {{"type", "Text"},
                         {"text", "Hello"},
                         {"font", "Gill Sans MT"},
                         {"size", "16"},
                         {"bold", "true"},
                         {"x", "0"},
                         {"y", "0"}},
                        {}}})};
    }

    static arcfixture::Element Entry(const std::string& kind,
                                     std::vector<std::pair<std::string, std::string>> parameters,
                                     std::vector<arcfixture::Element> children)
    {
        return {kind, std::move(parameters), std::move(children)};
    }

    static arcfixture::Element Mask(const std::string& type,
                                    std::vector<std::pair<std::string, std::string>> size)
    {
        size.emplace_back("type", type);
        size.emplace_back("x", "0");
        size.emplace_back("y", "0");
        return {"CollisionMask", std::move(size), {}};
    }

    static arcfixture::Element Picture()
    {
        return {"Graphic",
                {{"type", "Sprite"},
                 {"file", "assets/graphics/sprites/gui/GUI_Button.png"},
                 {"width", "60"},
                 {"height", "30"},
                 {"angle", "0"},
                 {"x", "0"},
                 {"y", "0"}},
                {}};
    }

    void SetUp() override
    {
        WidgetRunTest::SetUp();
        ASSERT_FALSE(folder.Path().empty());
        app->gameDirectory = folder.Path() + "/";
        std::filesystem::create_directories(LevelsFolder());
    }

    // The levels folder of the game directory: the shipped levels.
    std::string LevelsFolder() const { return folder.File("assets/data/levels"); }
    // The shipped file of a level name in the game directory.
    std::string LevelFile(const std::string& name) const
    {
        return LevelsFolder() + "/" + name + ".arc";
    }
    // The file the editor saves a level name to, in the player's levels folder.
    static std::string SavedLevelFile(const std::string& name)
    {
        return PlayerLevelsFolder() + "/" + name + ".arc";
    }

    // Writes the palette file of the game directory.
    void WritePalette(const std::vector<arcfixture::Element>& entries)
    {
        ASSERT_TRUE(arcfixture::WriteArcFile(folder.File("assets/data/Editor_Definitions.arc"),
                                             {{"Level", {}, entries}}));
    }

    // Writes a level into the shipped levels folder.
    void WriteLevel(const std::string& name, const std::vector<arcfixture::Element>& elements)
    {
        ASSERT_TRUE(arcfixture::WriteArcFile(LevelFile(name), {{"Level", {}, elements}}));
    }

    // Writes the palette, then opens the editor.
    void OpenEditor(const std::vector<arcfixture::Element>& paletteEntries = SmallPalette())
    {
        WritePalette(paletteEntries);
        EnterEditor();
    }

    // Opens the editor with the palette the game ships.
    void OpenShippedPalette()
    {
        std::filesystem::create_directories(folder.File("assets/data"));
        std::filesystem::copy_file("assets/data/Editor_Definitions.arc",
                                   folder.File("assets/data/Editor_Definitions.arc"),
                                   std::filesystem::copy_options::overwrite_existing);
        EnterEditor();
    }

    // Left Ctrl+F1 as the player presses it, then the frame in which the editor is entered.
    void EnterEditor()
    {
        SetKeys({kNEKeyLeftControl, kNEKeyControl, kNEKeyF1}, true);
        Frames(1);
        SetKeys({kNEKeyLeftControl, kNEKeyControl, kNEKeyF1}, false);
        Frames(2);
        editor = app->levelEditor.get();
        ASSERT_EQ(app->currentScene, editor);
    }

    // Presses a key for one frame and lets it go in the next.
    void Tap(unsigned key)
    {
        SetKeys({key}, true);
        Frames(1);
        SetKeys({key}, false);
        Frames(1);
    }

    // A click at a point of the view (reference-window pixels).
    void ClickAt(float x, float y)
    {
        MoveCursorTo(x, y);
        Frames(1);
        ClickFrames();
    }

    // The middle of a widget, whose position is its top-left corner.
    template <class Widget> void ClickOn(const Widget& widget)
    {
        ClickAt(widget.position.x - editor->cameraX + widget.width / 2,
                widget.position.y - editor->cameraY + widget.height / 2);
    }

    // Clicks the palette tab of entry i unless it is shown.
    void ShowTabOf(std::size_t entry)
    {
        const std::size_t tab = editor->paletteTabs.TabOf(entry);
        ASSERT_LT(tab, editor->paletteTabs.tabs.size()) << "entry " << entry << " is on no tab";
        if (editor->paletteTabs.shownTab != tab)
        {
            ClickOn(*editor->paletteTabs.tabs[tab].button);
        }
        ASSERT_EQ(editor->paletteTabs.shownTab, tab);
    }

    // Places a copy of palette entry i, clicking its tab first, in the middle of the view and
    // returns it.
    EditorEntity* Place(std::size_t entry)
    {
        const std::size_t before = Objects().size();
        ShowTabOf(entry);
        ClickOn(*editor->paletteButtons.at(entry));
        Frames(1);
        const std::vector<EditorEntity*> objects = Objects();
        return objects.size() == before + 1 ? objects.back() : nullptr;
    }

    // Gives a text input the keyboard and types text into it, one character per frame.
    void TypeInto(TextInput& input, const std::string& text)
    {
        if (!input.focused)
        {
            ClickOn(input);
        }
        for (char c : text)
        {
            Tap(NEKeyOf(static_cast<char>(std::toupper(static_cast<unsigned char>(c)))));
        }
    }

    // The editor objects in the scene, in scene order.
    std::vector<EditorEntity*> Objects() const
    {
        std::vector<EditorEntity*> objects;
        for (Entity* entity : editor->entities)
        {
            if (auto* object = dynamic_cast<EditorEntity*>(entity))
            {
                objects.push_back(object);
            }
        }
        return objects;
    }

    // Whether a button's caption puts all its ink inside the button, by the font's measure.
    static ::testing::AssertionResult CaptionFits(const Button& button)
    {
        const NEGfxTextExtent ink = button.label.Measure();
        const float left = button.labelOffset.x + ink.inkLeft;
        const float right = button.labelOffset.x + ink.inkRight;
        if (left >= 0.0f && right <= button.width)
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "\"" << button.label.text << "\" at size " << button.label.size << " spans "
               << left << " to " << right << " of a button " << button.width << " wide";
    }

    // The visible property rows as key = value.
    std::vector<std::string> PanelRows() const
    {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < editor->propertyPanel.inputs.size(); ++i)
        {
            if (editor->propertyPanel.inputs[i]->visible)
            {
                rows.push_back(editor->propertyPanel.labels[i]->text + " = " +
                               editor->propertyPanel.inputs[i]->text);
            }
        }
        return rows;
    }

    TempFolder folder;
    LevelEditor* editor = nullptr;
};
