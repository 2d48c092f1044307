#include "combat/AICharacter.h"

int bossTurn = 0;

bool AICharacter::IsAI() const
{
    return true;
}
