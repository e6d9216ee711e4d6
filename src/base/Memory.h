#pragma once

namespace base {

/// Has the heap hand big blocks, such as the pixels of a picture, straight from the system's pages and give them back
/// to it as soon as they are freed, and give back the free top of the heap promptly. Left to itself, the heap learns
/// from the big blocks freed to put later ones of their size among the small ones, where freed pictures leave holes
/// that the process keeps resident. Every thread allocates from the one heap, too: a thread given a heap of its own
/// (a picture decoded ahead, a web request) keeps the free top of it resident, up to a megabyte each, where the
/// main heap's is given back. Called once, at the start of a program, before its threads.
void ReturnBigBlocksPromptly();

/// Gives the free pages inside the heap back to the system. Pages, tables and fights leave small free blocks all over
/// it, which stay resident until reused; a few milliseconds' work at most, for a program that runs for hours.
void ReturnFreePages();

}  // namespace base
