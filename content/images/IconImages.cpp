// The window icon at two sizes (the desktop's icons are drawn from the same picture).

#include "content/images/GameIcon.h"
#include "content/images/ImageFamilies.h"

void AddIconImages(ImageCatalog& catalog)
{
    catalog.Add("assets/graphics/icon.png", 32, 32, DrawGameIcon);
    catalog.Add("assets/graphics/icon_64.png", 64, 64, DrawGameIcon);
}
