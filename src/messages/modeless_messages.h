#pragma once
// The modeless message windows of the library: at most one of each kind,
// each living from its creation until it is closed.
namespace kvaux::messages {

class KVAuxMsgDlg;
class KVAuxMsgListDlg;
class CMsgPopDlg;

KVAuxMsgDlg* currentMessageWindow();
CMsgPopDlg* currentPopWindow();
// The modeless list window, or the modal one while it runs.
KVAuxMsgListDlg* currentListWindow();

}  // namespace kvaux::messages
