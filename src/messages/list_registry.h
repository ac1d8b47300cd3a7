#pragma once
// Which list window the host's added lines go to.
namespace kvaux::messages {

class KVAuxMsgListDlg;

// Makes a running modal list the current list window for its run; the list
// window that was current before is current again afterwards.
class ModalListScope {
 public:
  explicit ModalListScope(KVAuxMsgListDlg& list);
  ~ModalListScope();
  ModalListScope(const ModalListScope&) = delete;
  ModalListScope& operator=(const ModalListScope&) = delete;

 private:
  KVAuxMsgListDlg* previous_;
};

}  // namespace kvaux::messages
