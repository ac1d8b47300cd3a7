#pragma once
class QLineEdit;
class QWidget;

namespace kvaux::ui {

// The line edit a control types into: the control itself, the editor of a
// spin field, or the edit of an editable drop-down; null for other kinds.
QLineEdit* lineEditOf(QWidget* widget);

// The percentage readout kept beside a slider; null when it has none.
void setReadoutOf(QWidget* slider, QWidget* readout);
QWidget* readoutOf(QWidget* slider);

}  // namespace kvaux::ui
