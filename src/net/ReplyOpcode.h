#pragma once

namespace PELQ {

/// The opcode of the reply that answers a request, or -1 for an opcode that no reply answers.
int ReplyOpcode(int requestOpcode);

/// Whether a reply of `replyOpcode` may answer a request of `requestOpcode`: its own reply, or the server's error
/// reply, which may answer any request.
bool IsAnswerTo(int replyOpcode, int requestOpcode);

}  // namespace PELQ
