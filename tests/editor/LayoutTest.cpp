// The editor's captions and labels by the font's measure: a palette caption stays inside its
// button, and a property key ends before its input, whatever their length.
#include "EditorRunTest.h"

#include "core/GameConstants.h"
#include "support/InkFrame.h"
#include "support/XDesktop.h"

#include <algorithm>

namespace
{
// The least room a key leaves before its input box, so that the two read apart.
constexpr float kLeastGap = 4.0f;

// A palette whose names run from short to far too long for a button.
std::vector<arcfixture::Element> LongNamedPalette()
{
    std::vector<arcfixture::Element> entries;
    for (const std::string kind : {"Box", "OverworldReturn", "TutorialText1", "IslandGrass",
                                   "AKindWithANameFarTooLongForAnyButtonOfThePalette"})
    {
        entries.push_back(
            {kind,
             {{"layer", "3"}, {"canPassThrough", "False"}, {"destroyOnCollide", "True"}},
             {{"CollisionMask",
               {{"type", "AABB"}, {"width", "64"}, {"height", "32"}, {"x", "0"}, {"y", "0"}},
               {}}}});
    }
    return entries;
}

// The editor's own frame as a picture: other tests' windows on the shared screen never show
// in it, as they could in a capture of the whole screen.
Screenshot PictureOf(Scene& scene)
{
    const Frame frame = DrawFrame(scene);
    Screenshot picture;
    picture.width = frame.width;
    picture.height = frame.height;
    picture.rgb.reserve(static_cast<size_t>(frame.width) * frame.height * 3);
    for (int y = 0; y < frame.height; ++y)
    {
        for (int x = 0; x < frame.width; ++x)
        {
            const unsigned char* pixel = frame.At(x, y);
            picture.rgb.insert(picture.rgb.end(), pixel, pixel + 3);
        }
    }
    return picture;
}

class LayoutTest : public EditorRunTest
{
protected:
    // Every shown property key ends clearly before its input and starts inside the view, and
    // every input ends inside it.
    void ExpectLabelsEndBeforeTheirInputs()
    {
        ASSERT_FALSE(PanelRows().empty());
        for (std::size_t row = 0; row < editor->propertyPanel.inputs.size(); ++row)
        {
            const TextInput& input = *editor->propertyPanel.inputs[row];
            if (!input.visible)
            {
                continue;
            }
            const Text& label = *editor->propertyPanel.labels[row];
            SCOPED_TRACE(label.text);
            const float left = label.offset.x - editor->cameraX;
            const float end = left + std::max(label.Width(), label.Measure().inkRight);
            EXPECT_GE(left, 0.0f);
            EXPECT_LE(end + kLeastGap, input.position.x - editor->cameraX);
            EXPECT_LE(input.position.x - editor->cameraX + input.width,
                      static_cast<float>(kViewWidth));
        }
    }
};

TEST_F(LayoutTest, EveryPaletteCaptionFitsItsButtonAndStillPlacesItsKind)
{
    const std::vector<arcfixture::Element> entries = LongNamedPalette();
    OpenEditor(entries);
    ASSERT_EQ(editor->paletteButtons.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const Button& button = *editor->paletteButtons[i];
        SCOPED_TRACE(entries[i].name);
        EXPECT_TRUE(CaptionFits(button));
        EditorEntity* placed = Place(i);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->elementName, entries[i].name);
    }
    // A short name keeps the interface size; the long shipped names keep their whole text.
    EXPECT_EQ(editor->paletteButtons[0]->label.size, 16);
    EXPECT_EQ(editor->paletteButtons[1]->label.text, "OverworldReturn");
    EXPECT_EQ(editor->paletteButtons[2]->label.text, "TutorialText1");
}

TEST_F(LayoutTest, PropertyKeysEndBeforeTheirInputsAsTheCameraMoves)
{
    OpenEditor(LongNamedPalette());
    Place(0);
    ClickAt(640.0f, 360.0f);
    ASSERT_EQ(editor->selection.size(), 1u);
    ASSERT_TRUE(editor->selection[0]->properties.contains("destroyOnCollide"));
    ExpectLabelsEndBeforeTheirInputs();

    SetKeys({kNEKeyD, kNEKeyS}, true);
    Frames(20);
    SetKeys({kNEKeyD, kNEKeyS}, false);
    Frames(1);
    ASSERT_GT(editor->cameraX, 0.0f);
    ExpectLabelsEndBeforeTheirInputs();
    // A later, shorter set of keys is laid out again from where the camera is.
    ClickAt(640.0f, 360.0f);
    Place(0);
    ClickAt(640.0f, 360.0f);
    ExpectLabelsEndBeforeTheirInputs();
}

// The two name fields say what they are for, right of them and level with them, and every
// shipped kind's property keys keep clear of the palette's buttons.
TEST_F(LayoutTest, FieldsAreLabelledAndThePanelKeepsClearOfThePalette)
{
    OpenShippedPalette();
    for (const auto& [field, label] : {std::pair{&editor->loadNameInput, &editor->loadFieldLabel},
                                       std::pair{&editor->saveNameInput, &editor->saveFieldLabel}})
    {
        SCOPED_TRACE(label->text);
        EXPECT_FALSE(label->text.empty());
        EXPECT_GE(label->offset.x - editor->cameraX, field->position.x + field->width);
        EXPECT_GE(label->offset.y, field->position.y);
        EXPECT_LE(label->offset.y + static_cast<float>(label->size),
                  field->position.y + field->height);
    }
    float paletteRight = 0.0f;
    float paletteTop = static_cast<float>(kViewHeight);
    for (const Button* button : editor->paletteButtons)
    {
        paletteRight = std::max(paletteRight, button->position.x + button->width);
        paletteTop = std::min(paletteTop, button->position.y);
    }
    for (std::size_t i = 0; i < editor->palette.size(); ++i)
    {
        SCOPED_TRACE(editor->palette[i]->elementName);
        EditorEntity* placed = Place(i);
        ASSERT_NE(placed, nullptr);
        editor->selection = {placed};
        editor->RefreshPropertyPanel();
        for (std::size_t row = 0; row < editor->propertyPanel.inputs.size(); ++row)
        {
            const Text& label = *editor->propertyPanel.labels[row];
            if (!editor->propertyPanel.inputs[row]->visible)
            {
                continue;
            }
            const bool besidePalette = label.offset.x - editor->cameraX < paletteRight;
            const bool overPalette = label.offset.y + static_cast<float>(label.size) > paletteTop;
            EXPECT_FALSE(besidePalette && overPalette) << label.text;
        }
        Tap(kNEKeyDelete);
    }
}

TEST_F(LayoutTest, ShippedPaletteAndPanelOnScreen)
{
    OpenShippedPalette();
    ASSERT_FALSE(editor->paletteButtons.empty());
    for (const Button* button : editor->paletteButtons)
    {
        EXPECT_TRUE(CaptionFits(*button));
    }
    // A sea sign has the longest keys of the palette.
    const auto sign = std::find_if(editor->palette.begin(), editor->palette.end(),
                                   [](const std::unique_ptr<EditorEntity>& entry)
                                   { return entry->elementName == "TutorialText1"; });
    ASSERT_NE(sign, editor->palette.end());
    ASSERT_NE(Place(static_cast<std::size_t>(sign - editor->palette.begin())), nullptr);
    ClickAt(640.0f, 360.0f);
    ExpectLabelsEndBeforeTheirInputs();
    std::filesystem::create_directories(EDITOR_ARTIFACT_DIR);
    EXPECT_TRUE(PictureOf(*editor).SavePng(EDITOR_ARTIFACT_DIR "/palette-and-panel.png"));
    // The island's tab, to look at its entries and their pictures.
    ClickOn(*editor->paletteTabs.tabs.at(1).button);
    ASSERT_EQ(editor->paletteTabs.shownTab, 1u);
    EXPECT_TRUE(PictureOf(*editor).SavePng(EDITOR_ARTIFACT_DIR "/palette-island-tab.png"));
}
} // namespace
