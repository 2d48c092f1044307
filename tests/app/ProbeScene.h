#pragma once

#include "core/GameApp.h"
#include "entity/Scene.h"

#include <string>
#include <vector>

// A scene that writes the operations the main loop calls on it into a shared journal, as
// "<name>.<operation>", and can request another scene from its Update.
class ProbeScene : public Scene
{
public:
    ProbeScene(std::string sceneName, std::vector<std::string>* sharedJournal)
        : name(std::move(sceneName)), journal(sharedJournal)
    {
        showCursor = false;
    }

    void Enter() override
    {
        Record("Enter");
        Scene::Enter();
    }
    void Exit() override { Record("Exit"); }
    void Update() override
    {
        Record("Update");
        Scene::Update();
        if (requestOnUpdate != nullptr)
        {
            gGameApp->requestedScene = requestOnUpdate;
        }
    }
    void UpdateMotion() override
    {
        Record("UpdateMotion");
        Scene::UpdateMotion();
    }
    void Draw() override
    {
        Record("Draw");
        Scene::Draw();
    }

    // Scene to request at the end of every Update, or null.
    Scene* requestOnUpdate = nullptr;

private:
    void Record(const std::string& operation) { journal->push_back(name + "." + operation); }

    std::string name;
    std::vector<std::string>* journal;
};
