#pragma once

#include "core/KeyBindings.h"
#include "core/LessonSigns.h"
#include "entity/Text.h"

#include <memory>
#include <string>
#include <vector>

class Graphics;

// The words of a lesson sign printed over its board picture: the heading in red, then the
// sentence wrapped to the board's parchment notice, both centred on it, in the board's own
// proportions at whatever size the board is drawn. The sentence shrinks only when it would
// not fit the notice's height (long key names). The keys are named as bound: the words are
// laid out again when the bindings change, and when the board's size on screen does.
class SignLettering
{
public:
    // The lettering of the lesson sign whose board the graphic shows; null for any other
    // graphic and for none.
    static std::unique_ptr<SignLettering> ForBoard(Graphics* board);

    // Called by the sign's Draw right after its board: prints the words on the board.
    void Draw(const Graphics& board);

    // The heading and the lines of the sentence as last laid out, top to bottom.
    const Text& Heading() const { return heading; }
    const std::vector<Text>& Lines() const { return lines; }

private:
    explicit SignLettering(std::string boardFile);

    // Wraps and sizes the words for the board at its size on screen and places them on it.
    void LayOut(const Graphics& board);
    // Wraps the sentence at the largest body size, in board pixels, at which it fits the
    // notice (or at the smallest); returns the size and fills wrapped.
    float FitSentence(const std::string& sentence, float screenPerBoard,
                      std::vector<std::string>& wrapped);
    // True when the lines, in the body's current font, fit the notice across and down.
    bool Fits(const std::vector<std::string>& wrapped, float bodySize, float screenPerBoard);
    // The sentence broken into lines no wider than the notice, in the body's current font.
    std::vector<std::string> Wrap(const std::string& sentence, float screenPerBoard);
    // Makes text's font at the board's size times the screen pixels per board pixel.
    static void SetFont(Text& text, float boardSize, float screenPerBoard, const char* face);
    // Puts text's line centred across the board with its baseline boardY board pixels below
    // the board's top.
    void Place(Text& text, const Graphics& board, float boardY) const;

    std::string file;
    Text heading;
    // The sentence's font and colour; each line is a copy of it.
    Text body;
    std::vector<Text> lines;
    // What the words were last laid out for.
    KeyBindings laidOutKeys;
    float laidOutWidth = 0.0f;
    float laidOutHeight = 0.0f;
    float laidOutZoom = 0.0f;
    bool laidOut = false;
};
