#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component_singleton.h"
#include "framework/ui/dialogs/popup_base.h"

namespace ZtFramework {

// Opens dialogs under its node and keeps one stack for each grade, of which only the top dialog shows in full.
//
//     PopupMgr::Instance().Open<DialogCommonNotice>({.TitleLocalKey = "coming_soon"});
//     const auto result = co_await PopupMgr::Instance().WaitOpen<DialogCommonNotice>(notice);
//
// A dialog's name is by default that of its template, and a name is open at most once in a grade.
// A template that fails to load throws and changes nothing.
class PopupMgr : public ComponentSingleton<PopupMgr> {
 public:
  // Null when the name is already open.
  template <class T>
  T* Open(typename T::PopupData data = {}, PopupGrade popupGrade = PopupGrade::One, std::string dialogName = {}) {
    return Open<T>(std::move(data), {}, std::move(dialogName), popupGrade);
  }
  // The grade is deduced, so that `Open<T>({})` means an empty record.
  template <class T>
  T* Open(std::same_as<PopupGrade> auto popupGrade) {
    return Open<T>(typename T::PopupData{}, popupGrade);
  }
  template <class T>
  T* Open(typename T::PopupData data, std::string dialogPath, std::string dialogName, PopupGrade popupGrade) {
    return static_cast<T*>(Show(RequestFor<T>(std::move(data), dialogPath, std::move(dialogName), popupGrade)));
  }

  // Ends with what the dialog's own `WaitOpen` yields (a default record when that is none), or at once with nothing
  // when the name is already open.
  template <class T>
  Task<std::optional<typename T::Result>> WaitOpen(typename T::PopupData data = {}, std::string dialogName = {},
                                                   std::string dialogPath = {},
                                                   PopupGrade popupGrade = PopupGrade::One) {
    PopupBase* dialog = ShowOnStack(RequestFor<T>(std::move(data), dialogPath, std::move(dialogName), popupGrade));
    if (!dialog) co_return std::nullopt;
    const IDialogResult result = co_await dialog->WaitOpen();
    co_return result ? result.As<typename T::Result>() : typename T::Result{};
  }

  // Takes a closing dialog off its stack; if it was the top, the one below shows again.
  void Close(PopupBase& dialog);
  // Destroys every open dialog without running its close steps.
  void CleanPopUps();

  // The first registration of a type holds.
  template <class T>
  void AddDialogs(std::string assetName) {
    popupAssetNameDic_.emplace(TypeName(typeid(T)), std::move(assetName));
  }
  // The template given to `AddDialogs`, else the one in `PopupConfig`, else the one named after the class, else empty.
  std::string GetDialogPathFromType(const std::type_info& type) const;

  // Null when the grade has no dialog.
  PopupBase* Top(PopupGrade popupGrade);
  void HidePreviousPopup(PopupGrade popupGrade);
  void ReopenPreviousPopup(PopupGrade popupGrade);

  // The touch blocker lies over the scene and below the dialogs.
  void ActiveBlockingLayer() { SetBlocking(true); }
  void DisactiveBlockingLayer() { SetBlocking(false); }

 private:
  struct Request {
    IPopupData data;
    std::string path;
    std::string name;
    PopupGrade grade;
    PopupBase& (*getOrAdd)(Node&);
  };
  struct Entry {
    Ref<PopupBase> dialog;
    int sortingOrder;
    // False during the opening step of a dialog that is not awaited.
    bool stacked = false;
  };

  template <class T>
  Request RequestFor(IPopupData data, const std::string& path, std::string name, PopupGrade grade) const {
    return {std::move(data), path.empty() ? GetDialogPathFromType(typeid(T)) : path, std::move(name), grade,
            [](Node& node) -> PopupBase& { return node.GetOrAdd<T>(); }};
  }

  void OnCreate() override { GetNode().Stretch(); }
  PopupBase* Show(const Request& request);
  PopupBase* ShowOnStack(const Request& request);
  PopupBase* Create(const Request& request);
  void Stack(PopupBase& dialog);
  // The grade's dialogs that still exist, in opening order.
  std::vector<Entry>& Entries(PopupGrade grade);
  void SetBlocking(bool blocking);

  std::array<std::vector<Entry>, 3> dictPopups_;
  NameMap<std::string> popupAssetNameDic_;
};

}  // namespace ZtFramework
