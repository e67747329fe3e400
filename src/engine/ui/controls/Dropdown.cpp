/*
 * Opens a list of options on a click and closes it on a choice, a click beside it, new options or
 * being disabled. Open makes a blocker and a copied row for each option and keeps them in
 * shownObjects, which also serves as the open flag; Close destroys them. SetOptions and SetValue
 * both pass through ShowValue, which clamps the value and refreshes the label.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"

namespace lf {
namespace {

const RegisterTypes<Dropdown> registered;

constexpr int kListOrder = 30000;
constexpr float kBeyondAnyScreen = 100000.f;

void SortAt(SceneObject& object, int order) {
  Canvas* canvas = object.GetOrAddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = order;
}

}  // namespace

void Dropdown::Describe(Type<Dropdown>& t) {
  t.Base<Selectable>()
      .Field("options", &Dropdown::options, &Dropdown::ShowValue)
      .Field("value", &Dropdown::value, &Dropdown::ShowValue)
      .Field("label", &Dropdown::label)
      .Field("list", &Dropdown::list)
      .Field("row", &Dropdown::row)
      .Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
  Close();
  options = std::move(texts);
  ShowValue();
}

void Dropdown::SetValue(int index) {
  const int before = std::exchange(value, index);
  ShowValue();
  // Compared after the clamping: with three options and a value of 2, SetValue(9) ends at 2 again
  // and raises no event.
  if (value != before) onValueChanged.Invoke(value);
}

std::string Dropdown::ChosenText() const { return value >= 0 && value < std::ssize(options) ? options[value] : ""; }

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsOpen()) {
    Close();
  } else if (IsUsable()) {
    Open();
  }
}

void Dropdown::OnEnabled() {
  Selectable::OnEnabled();
  ShowValue();
}

void Dropdown::OnDisabled() {
  Close();
  Selectable::OnDisabled();
}

void Dropdown::Open() {
  SortAt(*list, kListOrder);
  AddBlocker();
  for (int i = 0; i < std::ssize(options); ++i) AddRow(i);
  list->SetActive(true);
}

void Dropdown::Close() {
  if (list) list->SetActive(false);
  // The member is emptied before anything is destroyed, so IsOpen is already false by then. On a
  // closed dropdown the loop has nothing to do.
  for (const Ref<SceneObject>& object : std::exchange(shownObjects, {})) Destroy(object.Get());
}

// Being a child, it passes its clicks up to this control.
void Dropdown::AddBlocker() {
  SceneObject* blocker = SceneObject::CreateWithRect("Blocker", &Object());
  blocker->GetRect().SetSize(Vec2(kBeyondAnyScreen));
  blocker->AddComponent<HitArea>();
  // One below the list, so that the rows get a click first and the blocker gets those beside them.
  SortAt(*blocker, kListOrder - 1);
  shownObjects.emplace_back(blocker);
}

void Dropdown::AddRow(int index) {
  Button* copy = Instantiate(*row, row->Object().Parent());
  copy->Object().name = options[index];
  // The template row is stored switched off, so its copy has to be switched on.
  copy->Object().SetActive(true);
  if (Text* text = copy->GetComponentInChildren<Text>()) text->SetText(options[index]);
  copy->onClick.Add(this, [this, index] {
    // Closed first, so that listeners to onValueChanged already find the list shut.
    Close();
    SetValue(index);
  });
  shownObjects.emplace_back(&copy->Object());
}

void Dropdown::ShowValue() {
  // Without options the upper bound would be -1; the max keeps it at 0, and ChosenText then
  // returns an empty text.
  value = Clamp(value, 0, std::max(static_cast<int>(options.size()) - 1, 0));
  if (label) label->SetText(ChosenText());
}

}  // namespace lf
