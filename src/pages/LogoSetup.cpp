/*
 * Gives an application's logo, storing an empty image first when none is kept.
 */
#include "pages/LogoSetup.h"

#include "catalog/ListSetup.h"

#include <memory>

QImage* LogoSetup(TItemSetup* app) {
    if (!app) return nullptr;
    if (app->IsNulllogo || !app->logo()) app->Setlogo(std::make_shared<QImage>());
    return static_cast<QImage*>(app->logo().get());
}
