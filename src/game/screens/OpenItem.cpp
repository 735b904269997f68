#include "game/screens/OpenItem.h"

#include "engine/scene/FieldSet.h"
#include "game/screens/ScreenWidgets.h"

void OpenItem::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("key1", key1);
  fields.Reference("noKey1", noKey1);
  fields.Reference("key2", key2);
  fields.Reference("noKey2", noKey2);
  fields.Reference("key3", key3);
  fields.Reference("noKey3", noKey3);
}

void OpenItem::Fill() {
  for (const auto* full : {&key1, &key2, &key3}) ScreenWidgets::SetActive(*full, true);
  for (const auto* empty : {&noKey1, &noKey2, &noKey3}) ScreenWidgets::SetActive(*empty, false);
}

void OpenItem::Empty(int key) {
  const engine::Ref<engine::GameObject>* full[] = {&key1, &key2, &key3};
  const engine::Ref<engine::GameObject>* empty[] = {&noKey1, &noKey2, &noKey3};
  if (key < 1 || key > 3) return;
  ScreenWidgets::SetActive(*full[key - 1], false);
  ScreenWidgets::SetActive(*empty[key - 1], true);
}
