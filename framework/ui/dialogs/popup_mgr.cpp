/*
 * Creates dialogs from templates and keeps a list for each grade, with the top dialog last. `Show`
 * and `ShowOnStack` both use `Create`, which covers the dialog below, adds the entry and hands
 * over the data; then they call `Open`. `Close` removes an entry and reopens the one below if
 * nothing living covers it. Dialogs may also be destroyed without `Close`, so the lists can hold
 * dead references, which `Entries` drops.
 */
#include "framework/ui/dialogs/popup_mgr.h"

#include "engine/core/scope_exit.h"
#include "engine/templates/templates.h"
#include "framework/startup/popup_config.h"

namespace ZtFramework {
namespace {

// The first dialog of grade One gets order 101 and that of grade Two 201, which leaves a grade 100
// orders before it reaches the next.
constexpr int kOrdersPerGrade = 100;

}  // namespace

std::string PopupMgr::GetDialogPathFromType(const std::type_info& type) const {
  const std::string name = TypeName(type);
  for (const auto* paths : {&popupAssetNameDic_, &std::as_const(PopupConfig::Instance().DialogToAsset)}) {
    if (const auto entry = paths->find(name); entry != paths->end()) return entry->second;
  }
  return HasTemplate(name) ? name : std::string();
}

PopupBase* PopupMgr::Show(const Request& request) {
  PopupBase* dialog = Create(request);
  if (!dialog) return nullptr;
  // Runs once `Open` has returned or thrown. Until then `Top` gives null for this entry, so a
  // second dialog opened from within `Open` does not hide this one. If the dialog closes itself in
  // `Open`, `Stack` finds no entry and does nothing.
  const ScopeExit stack([&] { Stack(*dialog); });
  dialog->Open(false);
  return dialog;
}

PopupBase* PopupMgr::ShowOnStack(const Request& request) {
  PopupBase* dialog = Create(request);
  if (!dialog) return nullptr;
  // Stacked before `Open`, so a dialog opened from within it does cover this one.
  Stack(*dialog);
  dialog->Open(false);
  return dialog;
}

PopupBase* PopupMgr::Create(const Request& request) {
  const std::string& name = request.name.empty() ? request.path : request.name;
  const auto named = [&](const Entry& entry) { return entry.dialog->Name == name; };
  if (std::ranges::any_of(Entries(request.grade), named)) return nullptr;

  // Comes before any change to the list, so a throw here leaves the dialog below uncovered.
  PopupBase& dialog = request.getOrAdd(Instantiate(request.path, GetNode()));
  auto& entries = Entries(request.grade);
  // Counts on from the top order, not from the number of entries: with 101, 102 and 103 open and
  // 102 closed, the next gets 104 instead of a second 103.
  const int below = entries.empty() ? static_cast<int>(request.grade) * kOrdersPerGrade : entries.back().sortingOrder;
  // Has to precede `push_back`, after which `Top` would look at the new entry and return null.
  HidePreviousPopup(request.grade);
  entries.push_back({dialog, below + 1});
  dialog.Name = name;
  // `Close` picks the list by this grade, so it must be set before the `try` block.
  dialog.SetPopupGrade(request.grade);
  try {
    dialog.SetSortingOrder(below + 1);
    dialog.SetPopupData(request.data);
  } catch (...) {
    Close(dialog);
    dialog.GetNode().Destroy();
    throw;
  }
  return &dialog;
}

void PopupMgr::Stack(PopupBase& dialog) {
  for (Entry& entry : Entries(dialog.GetPopupGrade())) {
    if (entry.dialog == &dialog) entry.stacked = true;
  }
}

void PopupMgr::Close(PopupBase& dialog) {
  auto& entries = dictPopups_[static_cast<int>(dialog.GetPopupGrade()) - 1];
  const auto own = std::ranges::find(entries, &dialog, [](const Entry& entry) { return entry.dialog.Get(); });
  if (own == entries.end()) return;
  // This list has not been purged, so dead entries above are ignored. With A, B and C open,
  // closing B leaves A hidden, because C still covers it.
  const bool covered = std::any_of(own + 1, entries.end(), [](const Entry& entry) { return entry.dialog != nullptr; });
  entries.erase(own);
  if (!covered) ReopenPreviousPopup(dialog.GetPopupGrade());
}

void PopupMgr::CleanPopUps() {
  for (auto& entries : dictPopups_) {
    // The list is emptied first, so a `Close` that arrives during the destruction finds no entry
    // and reopens nothing.
    for (const Entry& entry : std::exchange(entries, {})) {
      if (entry.dialog) entry.dialog->GetNode().Destroy();
    }
  }
}

std::vector<PopupMgr::Entry>& PopupMgr::Entries(PopupGrade grade) {
  auto& entries = dictPopups_[static_cast<int>(grade) - 1];
  std::erase_if(entries, [](const Entry& entry) { return !entry.dialog; });
  return entries;
}

PopupBase* PopupMgr::Top(PopupGrade popupGrade) {
  const auto& entries = Entries(popupGrade);
  return !entries.empty() && entries.back().stacked ? entries.back().dialog.Get() : nullptr;
}

void PopupMgr::HidePreviousPopup(PopupGrade popupGrade) {
  if (PopupBase* top = Top(popupGrade)) top->HideDialogContentBecauseCover();
}

void PopupMgr::ReopenPreviousPopup(PopupGrade popupGrade) {
  if (PopupBase* top = Top(popupGrade)) top->Open(true);
}

void PopupMgr::SetBlocking(bool blocking) {
  Image* blocker = GetNode().Find<Image>("blockCanvas/blockTouching");
  if (!blocker) return;
  blocker->GetNode().SetActive(blocking);
  blocker->SetCatchesPointer(blocking);
}

}  // namespace ZtFramework
