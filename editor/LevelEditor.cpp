#include "editor/LevelEditor.h"

void LevelEditor::Initialize()
{
    initialized = true;
}
