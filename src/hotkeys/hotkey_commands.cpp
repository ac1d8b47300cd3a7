/*
 * Defines the fixed, ordered table of commands that can take shortcuts and splits it into category
 * ranges. A command's index is the value bound to a key, so entries must keep their positions.
 * Names are the keys in stored files, so they must keep their spelling. commandRange maps each
 * category to an inclusive index span taken from a list of start indices, and All spans the whole
 * table.
 */
#include "hotkeys/hotkey_commands.h"

namespace kvaux {

// The names are the keys stored files use, misspellings included ("tangecy").
const std::array<HotkeyCommand, kHotkeyCommandCount> kHotkeyCommands = {{
    {"new", "New", "Opens a new file"},
    {"open", "Open", "Opens an existing file"},
    {"save", "Save", "Saves current file"},
    {"saveas", "Save As", "Saves current file with new name"},
    {"sendto", "Send to...", "Sends file via email"},
    {"print", "Print", "Prints current image"},
    {"printsetup", "Print Setup", "Configure Printing parameters"},
    {"exit", "Exit", "Close KELVANE"},
    {"delete", "Delete", "Delete elements"},
    {"transform", "Transform", "Transform elements"},
    {"autotrim", "Autotrim", "Autotrim elements"},
    {"color", "Color", "Change the color of elements"},
    {"zoom", "Zoom Window", "Activate zoom window"},
    {"zoomfit", "Zoom Fit", "Fit image to screen"},
    {"zoompan", "Zoom Pan", "Move image across screen"},
    {"zoomout", "Zoom Out", "Make image smaller"},
    {"zoomin", "Zoom In", "Make image larger"},
    {"rotup", "Rotate Up", "Rotate image upwards"},
    {"rotdown", "Rotate Down", "Rotate image downwards"},
    {"rotleft", "Rotate Left", "Rotate image clockwise"},
    {"rotright", "Rotate Right", "Rotate image counterclockwise"},
    {"rotdynamic", "Dynamic Rotate", "Rotate image dynamically"},
    {"redraw", "Redraw", "Redraw image"},
    {"cview", "CViews...", "Display CView dialog"},
    {"views", "Views...", "Display View dialog"},
    {"prevview", "Previous View in List", "Change to previous view in list"},
    {"topview", "Top View", "Change to a top view"},
    {"frontview", "Front View", "Change to a front view"},
    {"backview", "Back View", "Change to a back view"},
    {"bottomview", "Bottom View", "Change to a bottom view"},
    {"rightview", "Right View", "Change to a right view"},
    {"leftview", "Left View", "Change to a left view"},
    {"isoview", "Isometric View", "Change to an isometric view"},
    {"axoview", "Axonometric View", "Change to an axonometric view"},
    {"nextview", "Next View in List", "Change to next view in list"},
    {"lastview", "Last View", "Change to last view in list"},
    {"firstview", "Next View", "Change to first view in list"},
    {"shade", "Shade", "Shade active surfaces"},
    {"angle", "Angle", "Measure an angle"},
    {"distance", "Distance", "Measure the distance between two elements"},
    {"minmax", "Min/Max", "Measure the distance between two surfaces or splines"},
    {"elements", "Elements", "Display detailed information of an element"},
    {"location", "Location", "Measure the location of an element"},
    {"tangecy", "Tangency", "Measure the tangency of two splines or surfaces"},
    {"surfpts", "Surface Points", "Measure the error between points and surfaces"},
    {"curvature", "Curvature", "Measure the curvature of a spline or surface"},
    {"opmanager", "Operations Manager", "Open the Operations Manager"},
    {"tapchart", "Tap/Drill Chart", "Open the Tap/Drill Chart"},
    {"currcolor", "Current Color", "Change the current working color"},
    {"layers", "Layers", "Open the Layers dialog"},
    {"prevmenu", "Display previous menu/toolbar", "Backup through the menus/toolbars"},
    {"togglemask", "Toggle Mask mode", "Toggle the Mask mode ON and OFF"},
    {"mask", "Mask", "Open the Mask dialog"},
}};

CommandRange commandRange(HotkeyCategory category) {
  // The starts of File, Edit, Display, Analyze and Others in enum order, then the table size as
  // the end of Others. For example, Edit is 8..11 (delete through color), Display is 12..37 (zoom
  // through shade) and Analyze is 38..45 (angle through curvature).
  constexpr uint32_t kStarts[] = {0, 8, 12, 38, 46, kHotkeyCommandCount};
  // All is handled first because kStarts has no entry after its index: i = 5 would read
  // kStarts[6], one past the array.
  if (category == HotkeyCategory::All) return {0, kHotkeyCommandCount - 1};
  const auto i = static_cast<std::size_t>(category);
  // The last index is the next start minus one; for Others that is 53 - 1 = 52, the mask command.
  return {kStarts[i], kStarts[i + 1] - 1};
}

}  // namespace kvaux
