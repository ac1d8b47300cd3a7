// Views: "Views" over the host's view records, the name dialogs, "Create
// View" and "Create View Rotation".
#include <kvaux/kvaux.h>

#include <cstdint>

#include "frame/call_frame.h"
#include "lists/host_names.h"
#include "lists/view_dialogs.h"

namespace lists = kvaux::lists;

namespace {

// A capacity below this fails roomFor whatever the count.
constexpr int64_t kLeastCapacity = 20;

// Room for at least 20 records and twice the count, compared in 64 bits so
// that no count overflows the test.
bool roomFor(int32_t count, int32_t capacity) {
  // For example, count 15 with capacity 30 passes, since 30 >= 20 and 30 >= 30. Capacity 25 fails,
  // since 25 < 30. Any negative count fails.
  return count >= 0 && capacity >= kLeastCapacity && int64_t{capacity} >= 2 * int64_t{count};
}

int getViews(int32_t* currentView, int32_t* constructionView, const int32_t* mode, ViewRecord* views,
             int32_t* count, int32_t capacity, int32_t* makeCurrent, int32_t* makeConstruction,
             int32_t* coordinates, bool newAllowed) {
  // Every output pointer is required, and roomFor runs on *count only after count is known to be
  // non-null.
  if (!currentView || !constructionView || !mode || !views || !count || !makeCurrent || !makeConstruction ||
      !coordinates || !roomFor(*count, capacity))
    return 0;
  lists::ViewsCall call;
  // Exactly *count records are copied from the host array.
  call.views.assign(views, views + *count);
  // The cast cannot wrap, because roomFor has already ensured capacity >= 20.
  call.capacity = static_cast<size_t>(capacity);
  call.current = *currentView;
  call.construction = *constructionView;
  // Only a mode of exactly 1 starts in construction; 0 or 2 do not.
  call.startInConstruction = *mode == 1;
  call.newAllowed = newAllowed;
  call.coordinates = *coordinates;
  // If the dialog leaves more records than capacity, nothing is written back, so the host's array
  // and outputs stay as they were.
  if (!lists::runViewsDialog(call) || call.views.size() > call.capacity) return 0;
  // Outputs are written only after a successful dialog whose list fits; a cancel leaves every host
  // value untouched.
  std::copy(call.views.begin(), call.views.end(), views);
  *count = static_cast<int32_t>(call.views.size());
  *currentView = call.current;
  *constructionView = call.construction;
  *makeCurrent = call.makeCurrent;
  *makeConstruction = call.makeConstruction;
  *coordinates = call.coordinates;
  return 1;
}

}  // namespace

extern "C" {

// This form always allows new views.
KVAUX_API int KVAux_nGetSEView(int32_t* currentView, int32_t* constructionView, const int32_t* mode,
                               ViewRecord* views, int32_t* count, int32_t capacity, int32_t* makeCurrent,
                               int32_t* makeConstruction, int32_t* coordinates) {
  return kvaux::exportedDialog([&] {
    return getViews(currentView, constructionView, mode, views, count, capacity, makeCurrent, makeConstruction,
                    coordinates, true);
  });
}

KVAUX_API int KVAux_nGetSEViewEx(int32_t* currentView, int32_t* constructionView, const int32_t* mode,
                                 ViewRecord* views, int32_t* count, int32_t capacity, int32_t* makeCurrent,
                                 int32_t* makeConstruction, int32_t* coordinates, int32_t noNew) {
  return kvaux::exportedDialog([&] {
    // Only noNew equal to 1 disables new views; 0 or 2 allow them.
    return getViews(currentView, constructionView, mode, views, count, capacity, makeCurrent, makeConstruction,
                    coordinates, noNew != 1);
  });
}

KVAUX_API int KVAux_nGetViewNameRef(char* name, int32_t* number) {
  return kvaux::exportedDialog([&] {
    return number ? lists::editHostName(name, lists::kViewNameBytes,
                                        [&](QString& text) { return lists::askViewNameAndNumber(text, *number); })
                  : 0;
  });
}

KVAUX_API int KVAux_nChangeViewName(char* name) {
  return kvaux::exportedDialog([&] { return lists::editHostName(name, lists::kViewNameBytes, lists::askViewName); });
}

KVAUX_API int KVAux_nGetNewViewChangeTo(char* name, int32_t* number, int32_t* workOffset, int32_t* makeCurrent,
                                        int32_t* makeConstruction, int32_t* coordinates) {
  return kvaux::exportedDialog([&] {
    if (!number || !workOffset || !makeCurrent || !makeConstruction || !coordinates) return 0;
    // The name starts empty and is filled inside the callback from the text editHostName supplies.
    lists::NewView v{{}, *number, 0, *makeCurrent != 0, *makeConstruction != 0, *coordinates};
    // The callback copies the edited name back into text only on acceptance. Returning false
    // leaves text unchanged.
    const int result = lists::editHostName(name, lists::kViewNameBytes, [&v](QString& text) {
      v.name = text;
      if (!lists::askNewView(v)) return false;
      text = v.name;
      return true;
    });
    // The host's number and flags are overwritten only when editHostName reports success.
    if (!result) return 0;
    *number = v.number;
    *workOffset = v.workOffset;
    *makeCurrent = v.makeCurrent;
    *makeConstruction = v.makeConstruction;
    *coordinates = v.coordinates;
    return 1;
  });
}

KVAUX_API int KVAux_RotateView(const ViewRecord* views, const int32_t* count, int32_t capacity, int32_t* number,
                               double* angle) {
  return kvaux::exportedDialog([&] {
    if (!views || !count || !number || !angle || !roomFor(*count, capacity)) return 0;
    // askViewRotation receives a vector built from the first *count records. Capacity matters only
    // to the roomFor test.
    return lists::askViewRotation({views, views + *count}, *number, *angle) ? 1 : 0;
  });
}

}  // extern "C"
