/*
 * Passes the zoom and clear colour through to gGameApp; while that is null, reads give 1 and
 * writes do nothing.
 */
#include "core/WorldView.h"

#include "core/GameApp.h"

float WorldZoomX()
{
    return gGameApp != nullptr ? gGameApp->zoomX : 1.0f;
}

float WorldZoomY()
{
    return gGameApp != nullptr ? gGameApp->zoomY : 1.0f;
}

void SetWorldZoom(float x, float y)
{
    if (gGameApp != nullptr)
    {
        gGameApp->zoomX = x;
        gGameApp->zoomY = y;
    }
}

void SetClearColor(const Color& color)
{
    if (gGameApp != nullptr)
    {
        gGameApp->clearColor = color;
    }
}
