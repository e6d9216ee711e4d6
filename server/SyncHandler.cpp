#include <array>
#include <stdexcept>

#include <openssl/evp.h>

#include "protocol/OpDefine.h"
#include "protocol/schema/Sync.pb.h"
#include "server/HandlerTable.h"
#include "server/SyncRequest.h"

// The state sync's handler: a repeated body is answered as before, and what the server does not know is dropped
// before the sync is applied.

namespace PELQ {
namespace {

/// The digest of a sync body. The same parsed request always encodes to the same bytes.
std::string BodyDigest(const pb::CSSyncInstData& request) {
    const auto body = request.SerializeAsString();
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(body.data(), body.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("the digest of a sync body failed");
    }
    return std::string(reinterpret_cast<const char*>(digest.data()), size);
}

/// Lite messages keep the fields that the schema does not know and offer no public way to drop them: the metadata
/// that holds them is a protected member of the base class, reached here through a member pointer.
struct UnknownFields : google::protobuf::MessageLite {
    static void Drop(google::protobuf::MessageLite& message) {
        (message.*(&UnknownFields::_internal_metadata_)).Clear<std::string>();
    }
};

template <class List>
void DropUnknownFieldsOf(List& records) {
    for (auto& record : records) UnknownFields::Drop(record);
}

/// Fields that this server does not know are not kept: nothing checks them, and other players are served them.
void DropUnknownFields(pb::CSSyncInstData& request) {
    UnknownFields::Drop(request);
    if (request.has_updateinstplayer()) UnknownFields::Drop(*request.mutable_updateinstplayer());
    DropUnknownFieldsOf(*request.mutable_updateinstheros());
    DropUnknownFieldsOf(*request.mutable_updateinstequips());
    DropUnknownFieldsOf(*request.mutable_updateinstgoods());
    DropUnknownFieldsOf(*request.mutable_updateinstskills());
    DropUnknownFieldsOf(*request.mutable_updateinsttasks());
    DropUnknownFieldsOf(*request.mutable_updateinstplayerprops());
    DropUnknownFieldsOf(*request.mutable_updateinstmails());
    DropUnknownFieldsOf(*request.mutable_updateinstchapters());
    DropUnknownFieldsOf(*request.mutable_updateinstplayershops());
    DropUnknownFieldsOf(*request.mutable_addgoods());
}

/// A sync whose answer was lost comes again with the same bytes, since the resender builds it afresh from a model
/// that the lost answer never changed, while two intended changes always differ in the absolute values they send.
/// The same body as the player's last applied sync is therefore answered as it was then, and applied no second
/// time, for every kind of action and across restarts.
Answer Sync(RequestContext& context) {
    auto [answer, reply] = Answer::Of<pb::SCSyncInstData>(OpDefine::SCSyncInstData);
    auto request = context.Request<pb::CSSyncInstData>();
    const auto player = context.player->id;
    const auto digest = BodyDigest(request);
    if (const auto stored = context.store.LastSyncAnswer(player, digest)) {
        if (!reply->ParseFromString(*stored)) throw std::runtime_error("a stored sync answer does not decode");
        return answer;
    }
    DropUnknownFields(request);
    ApplySync(context, request, *reply);
    context.store.SaveLastSync(player, digest, reply->SerializeAsString());
    return answer;
}

}  // namespace

void AddSyncHandler(HandlerTable& table) {
    table.Add(OpDefine::CSSyncInstData, Sync);
}

}  // namespace PELQ
