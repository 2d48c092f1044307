#pragma once

#include "engine/NEFont.h"
#include "entity/Graphics.h"

#include <memory>
#include <string>

// A line of text in a system font, drawn with its top-left corner at the offset (plus the
// owner position). Copies share the font; it is destroyed when the last copy lets go of it.
class Text : public Graphics
{
public:
    // Style the font was made with.
    bool bold = false;
    bool italic = false;
    // The line shown; assigned directly by the user of the component.
    std::string text;
    // Colour of the glyphs.
    Color color;
    // Font height in pixels.
    int size = 0;
    // Face name, such as "Gill Sans MT" or "Courier New".
    std::string font;
    // The font made by SetFont.
    NEGfxFont fontHandle = 0;
    // True once SetFont has made a font.
    bool fontCreated = false;
    // Draws the line over a dark outline of its glyphs, so that it reads on pale sand, grass
    // and sea alike (floating messages, battle messages); it fades with the line.
    bool outlined = false;

    // Called every frame the owner is drawn: prints text in color.
    void Draw() override;
    // Called by the level exporter: exports as "Text".
    int GetType() override;

    // Replaces the font (destroying the old one unless a copy still uses it), makes the text
    // always drawn and white.
    void SetFont(int newSize, bool newBold, bool newItalic, const std::string& newFont);

    // Where the line puts its ink, in window pixels from the pen's start on the baseline, y
    // up (empty without a font).
    NEGfxTextExtent Measure() const;
    // The line's width in window pixels: how far its characters' advances carry the pen.
    float Width() const;
    // Moves offset.x so that the line's ink is centred across on x (given in the same frame
    // as offset); offset.y stays.
    void CentreOnX(float x);
    // Moves the offset so that the line's ink is centred on (x, y), in the frame of offset.
    void CentreOn(float x, float y);

private:
    // Prints the line in the outline's dark colour around the pen's start (x, y).
    void DrawOutline(int x, int y) const;

    // Destroys the font it holds when it is destroyed itself.
    struct FontHolder;
    // Keeps fontHandle alive while any copy of this text uses it.
    std::shared_ptr<FontHolder> fontOwner;
};
