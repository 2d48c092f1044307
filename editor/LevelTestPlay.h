#pragma once

#include "core/ArcNode.h"
#include "entity/GameState.h"

#include <memory>
#include <string>

class LevelEditor;
class LevelNeeds;
class PlayHandOvers;
class PlayScene;
struct MusicRecord;

// Plays the level being edited (F5 or PLAY in the editor). The level is written as SAVE
// writes it, but to a file of the player's state folder, never to the level's own file, and
// read back by the game's own loader into a sea or an island scene of its own, where play
// begins at the level's ship or player element with a fresh play state. The game's voyage,
// its play state, its music and its pause and end screens are set aside meanwhile: Escape,
// the end of the game or the island's boat lead back to the editor, which finds the level,
// its view and its history as they were. A level the game would stop on is not played: the
// reason is given instead.
class LevelTestPlay
{
public:
    // The play of editor's level, which outlives it.
    explicit LevelTestPlay(LevelEditor& editor);
    // Ends a play still running (nothing of the game is touched).
    ~LevelTestPlay();

    // Starts the editor's level from the next frame and returns empty text; when the game
    // could not play it, nothing starts and the reason is returned.
    std::string Start();
    // Called when the editor becomes current again: the played scene goes, and the game's
    // play state, music and hand-overs come back.
    void End();
    // True from Start until End.
    bool Playing() const { return played != nullptr; }
    // The scene being played, or null.
    PlayScene* Played() const { return played.get(); }

    // The file a played level is written to: in the player's state folder, or empty text
    // when there is none.
    static std::string PlayedLevelFile();

private:
    // Why the game would stop on a level of elements whose world needs says, or empty
    // text; for a sea, also on landing on one of its islands when landings is true.
    static std::string StopReason(const ArcNodes& elements, const LevelNeeds& needs, bool landings);
    // Why the game would stop on landing on the island whose level is named scene.
    static std::string LandingStopReason(const std::string& scene);
    // Writes the level to file; false (errno tells why) when it cannot be written.
    static bool WriteLevel(const ArcNode& root, const std::string& file);
    // Keeps the game's play state, music and hand-overs and starts a fresh play state.
    void SetGameAside();
    // The sea or the island of the level written to file, built and ready to be current.
    std::unique_ptr<PlayScene> BuildSea(const std::string& file);
    std::unique_ptr<PlayScene> BuildIsland(const std::string& file);

    LevelEditor& editor;
    std::unique_ptr<PlayScene> played;
    // What the play set aside.
    std::unique_ptr<PlayHandOvers> gameHandOvers;
    GameState gameState;
    MusicRecord* gameMusic = nullptr;
};
