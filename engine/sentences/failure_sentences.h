#pragma once
// The sentences of the engine's lower layers. The store, the foods, the
// automatic menu and the cartridge's settings raise (or hand back) failures
// by kind; the person reads what is written here. Installed once by whoever
// shows them: the engine when it starts (and its main window), and each tool.
#include "engine/cartridge/food_error.h"
#include "engine/foundation/cartridge_config.h"
#include "engine/menu/menu_error.h"
#include "engine/store/store_error.h"

#include <QString>

QString store_sentence(StoreFailure failure, const QStringList& values);
QString food_sentence(FoodFailure failure, const QStringList& values);
QString menu_sentence(MenuFailure failure, const QStringList& values);
QString cartridge_sentence(CartridgeFailure failure, const QStringList& values);

// Makes StoreError, FoodError, MenuError and CartridgeError read as the
// sentences above, and the shared layers' errors as common/common_sentences.h
// says them.
void install_engine_sentences();
