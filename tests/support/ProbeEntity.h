#pragma once

#include "entity/Entity.h"
#include "entity/Scene.h"

#include <functional>
#include <string>
#include <vector>

// An entity that writes the operations its scene calls on it into a shared journal, as
// "<name>.<operation>", and runs an optional action from its Enter or Update.
class ProbeEntity : public Entity
{
public:
    ProbeEntity(std::string entityName, std::vector<std::string>* sharedJournal)
        : journal(sharedJournal)
    {
        name = std::move(entityName);
    }

    void Initialize() override
    {
        Record("Initialize");
        sceneAtInitialize = scene;
    }
    void Enter() override
    {
        Record("Enter");
        sceneAtEnter = scene;
        if (onEnter)
        {
            onEnter(this);
        }
    }
    void Exit() override
    {
        Record("Exit");
        sceneAtExit = scene;
    }
    void Unload() override { Record("Unload"); }
    void UpdateGraphics() override { Record("UpdateGraphics"); }
    void Update() override
    {
        Record("Update");
        if (onUpdate)
        {
            onUpdate(this);
        }
    }
    void Draw() override { Record("Draw"); }

    // Actions run from Enter and Update (may be empty).
    std::function<void(ProbeEntity*)> onEnter;
    std::function<void(ProbeEntity*)> onUpdate;
    // The scene pointer each hook saw.
    EntityHost* sceneAtInitialize = nullptr;
    EntityHost* sceneAtEnter = nullptr;
    EntityHost* sceneAtExit = nullptr;

private:
    void Record(const std::string& operation) { journal->push_back(name + "." + operation); }

    std::vector<std::string>* journal;
};
