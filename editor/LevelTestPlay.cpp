/*
 * Runs the edited level as a real game scene and puts the game back afterwards. Start builds a
 * document from the editor's entities, looks for a reason the game would stop on it, writes it to
 * a temporary file, sets the running game aside and lets a new sea or island scene read that file.
 * End undoes this, and has to follow a successful Start before another play can begin. A non-null
 * played marks the time between them.
 */
#include "editor/LevelTestPlay.h"

#include "core/Audio.h"
#include "core/GameApp.h"
#include "core/LevelFiles.h"
#include "core/PlayHandOvers.h"
#include "core/PlayerFolders.h"
#include "editor/EditorEntity.h"
#include "editor/ElementToEditorEntity.h"
#include "editor/LevelEditor.h"
#include "editor/LevelFileActions.h"
#include "editor/LevelNeeds.h"
#include "editor/SaveLevel.h"
#include "editor/TestPlayHandOvers.h"
#include "entity/LevelSchema.h"
#include "world/island/IslandKinds.h"
#include "world/island/IslandScene.h"
#include "world/overworld/Overworld.h"
#include "world/overworld/SeaKinds.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace
{
// The played level's file name in the player's state folder.
constexpr const char* kPlayedLevelName = "played-level.arc";
} // namespace

LevelTestPlay::LevelTestPlay(LevelEditor& owner) : editor(owner) {}

LevelTestPlay::~LevelTestPlay() = default;

std::string LevelTestPlay::PlayedLevelFile()
{
    const std::string folder = PlayerStateFolder();
    return folder.empty() ? folder : folder + "/" + kPlayedLevelName;
}

// Returns the first reason found: missing elements come before faulty ones, and those in level
// order. LandingStopReason calls back here with landings false, so the check goes one level deep
// and cannot run in circles.
std::string LevelTestPlay::StopReason(const ArcNodes& elements, const LevelNeeds& needs,
                                      bool landings)
{
    const std::vector<RequiredElement> missing = needs.Missing();
    if (!missing.empty())
    {
        return missing.front().missingReason;
    }
    std::size_t players = 0;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const ArcNode& element = *elements[i];
        // The editor's reader refuses every value that the game's loader stops on.
        std::string fault;
        if (ElementToEditorEntity(&element, i, &fault, needs.Of(element)) == nullptr)
        {
            return fault;
        }
        // The count only goes up for player elements of an island level, as the earlier conditions
        // guard the increment. The second one makes it 2 and ends the check.
        if (!needs.Sea() && element.name == kIslandPlayer.name && ++players > 1)
        {
            return "the level has more than one \"Player\" element";
        }
        const SeaKind* kind = needs.Sea() ? FindSeaKind(element.name) : nullptr;
        if (landings && kind != nullptr && kind->build == SeaBuild::kIsland)
        {
            const std::string landing = LandingStopReason(element.GetParameter("sceneToLoad", ""));
            if (!landing.empty())
            {
                return landing;
            }
        }
    }
    return std::string();
}

std::string LevelTestPlay::LandingStopReason(const std::string& scene)
{
    const std::string path = kShippedLevelFolder + scene;
    LevelFile level;
    std::string problem;
    if (!level.Open(path, &problem))
    {
        return "the island \"" + scene + "\" cannot be landed on: " + problem;
    }
    // The island gets needs of its own, worked out from its own elements and path, not those of
    // the sea it lies in.
    const std::string reason =
        StopReason(level.Elements(), LevelNeeds(level.Elements(), path), false);
    return reason.empty() ? reason : "the island \"" + scene + "\" cannot be landed on: " + reason;
}

bool LevelTestPlay::WriteLevel(const ArcNode& root, const std::string& file)
{
    std::error_code ignored;
    // A failure to make the folder is left to SaveToFile, which then cannot write and returns
    // false.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    return root.SaveToFile(file, true, false);
}

std::string LevelTestPlay::Start()
{
    // PLAY and F5 in one frame start one play: the game is set aside only once.
    if (Playing())
    {
        return std::string();
    }
    ArcNode root;
    BuildLevelDocument(editor.entities, root);
    const ArcNodes& elements = root.children.front()->children;
    const LevelNeeds needs(elements, LevelFileActions::LevelPath(editor.levelName));
    std::string why = StopReason(elements, needs, true);
    const std::string file = PlayedLevelFile();
    if (why.empty() && file.empty())
    {
        why = "there is no home folder to play it from";
    }
    else if (why.empty() && !WriteLevel(root, file))
    {
        why = std::string("it could not be written: ") + std::strerror(errno);
    }
    // elements refers into this tree and must not be used from here on. needs keeps its own copy
    // of the names, so it can still pick the scene below.
    root.DeleteChildren();
    root.Clear();
    if (!why.empty())
    {
        return why;
    }
    // Has to come before the scene is built, so that loading works on the fresh play state and
    // music it may start is not taken for the game's.
    SetGameAside();
    played = needs.Sea() ? BuildSea(file) : BuildIsland(file);
    // Everything of the level has been read; the islands of a sea are the game's own.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    // Only a plain pointer is handed over; played keeps owning the scene.
    gGameApp->requestedScene = played.get();
    return std::string();
}

void LevelTestPlay::SetGameAside()
{
    // The state is copied before the reset and the hand-overs are moved out before new ones take
    // their place; the other way round the game's own would be lost.
    gameState = gGameState;
    ResetGameState();
    gameMusic = CurrentMusic();
    gameHandOvers = std::move(gGameApp->playHandOvers);
    gGameApp->playHandOvers = std::make_unique<TestPlayHandOvers>(editor);
}

std::unique_ptr<PlayScene> LevelTestPlay::BuildSea(const std::string& file)
{
    auto sea = std::make_unique<Overworld>();
    sea->levelPath = file;
    sea->Load();
    sea->Initialize();
    return sea;
}

std::unique_ptr<PlayScene> LevelTestPlay::BuildIsland(const std::string& file)
{
    auto island = std::make_unique<IslandScene>();
    const std::filesystem::path path(file);
    // The scene takes folder and file name apart, and parent_path leaves no separator at the end:
    // "state/played-level.arc" becomes "state/" and "played-level.arc".
    island->levelFolder = path.parent_path().string() + "/";
    island->levelName = path.filename().string();
    // The boat that would take the captain back to the ship leads back to the editor.
    island->shipScene = &editor;
    island->Load();
    island->Initialize();
    return island;
}

void LevelTestPlay::End()
{
    if (!Playing())
    {
        return;
    }
    played->ambienceLoop.Release();
    // The scene goes before the game's state returns, so whatever its destruction changes is
    // overwritten by the restored values.
    played.reset();
    gGameApp->playHandOvers = std::move(gameHandOvers);
    gGameState = gameState;
    // Null means that no music was current when the play began, so what the level started is
    // silenced.
    if (gameMusic != nullptr)
    {
        PlayMusic(gameMusic);
    }
    else
    {
        StopMusic();
    }
}
