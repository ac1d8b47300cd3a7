#pragma once
// The view dialogs: "Views" over the host's view records, the two name
// dialogs, "Create View" and "Create View Rotation".
#include <QString>

#include <kvaux/records.h>

#include <cstdint>
#include <vector>

namespace kvaux::lists {

inline constexpr int kViewNameBytes = KVAUX_VIEW_NAME_MAX_EDIT;
inline constexpr int kFirstUserView = 9;  // numbers below are the standard views
inline constexpr int kHighestView = 9999;

struct ViewsCall {
  std::vector<ViewRecord> views;  // the working copy
  size_t capacity = 0;
  int32_t current = 0;
  int32_t construction = 0;
  bool startInConstruction = false;
  bool newAllowed = true;
  int32_t coordinates = 0;  // 0 world, 1 view
  // The answers of the view created last.
  int32_t makeCurrent = 0;
  int32_t makeConstruction = 1;
};
// True on OK; the call then holds the result.
bool runViewsDialog(ViewsCall& call);

struct NewView {
  QString name;
  int32_t number = 0;
  int32_t workOffset = 0;
  int32_t makeCurrent = 0;
  int32_t makeConstruction = 1;
  int32_t coordinates = 0;
};
// "Create View".
bool askNewView(NewView& view);
// "View": name and reference number.
bool askViewNameAndNumber(QString& name, int32_t& number);
// "Change View Name".
bool askViewName(QString& name);
// "Create View Rotation": the chosen view's number and the angle.
bool askViewRotation(const std::vector<ViewRecord>& views, int32_t& number, double& angle);

}  // namespace kvaux::lists
