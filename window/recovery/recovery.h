#pragma once

class TForm1;

// The recovery copy of unsaved work, which outlives a crash, a killed
// program or a machine that went down. Started once the window is made and
// before anything else, before a file the command line names is opened:
// first offers the copies programs that are gone left behind (see
// OfferLeftCopies), restoring the one chosen exactly as it was, tied to its
// file and changed since as it was; then keeps this program's own copy (see
// RecoveryKeeper), which is the restored one's from then on. True when a
// work was restored, which a file of the command line must not then
// replace.
bool StartRecovery(TForm1& form);
