#pragma once

#include "platform/Form.h"

// The windows of the final test, each held in its own slot: loaded on first
// use, unloaded by the test's own buttons and close boxes.
namespace shell {

class FrmFullTest;
class FullTST;
class FrmFULLtestEND;
class FrmPAUSE;
class PICview;

FormSlot<FrmFullTest>& frmFullTest();
FormSlot<FullTST>& fullTST();
FormSlot<FrmFULLtestEND>& frmFULLtestEND();
FormSlot<FrmPAUSE>& frmPAUSE();
FormSlot<PICview>& picView();

} // namespace shell
