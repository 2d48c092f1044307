// Where ArcNodes made with new live: chunks of node-sized blocks, handed out from a free
// list per thread. Chunks are never given back, so a node freed on another thread than
// it was made on simply joins that thread's list, and a file's nodes freed before the
// next file is read make room for its nodes without touching the general allocator.
#include "core/ArcNode.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

// Address sanitizer builds use the general allocator, which checks every use of a freed
// node; a pool would hide those.
#if defined(__SANITIZE_ADDRESS__)
#define ARC_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARC_NODE_POOL 0
#endif
#endif
#ifndef ARC_NODE_POOL
#define ARC_NODE_POOL 1
#endif

#if ARC_NODE_POOL

namespace
{

// Nodes per chunk taken from the general allocator.
constexpr std::size_t kNodesPerChunk = 1024;

// A free block, linked to the next one.
struct FreeNode
{
    FreeNode* next;
};

// A block big and aligned enough for one node.
struct alignas(ArcNode) NodeBlock
{
    std::byte bytes[sizeof(ArcNode)];
};
static_assert(sizeof(NodeBlock) >= sizeof(FreeNode));

thread_local FreeNode* tFreeNodes = nullptr;

// Takes a new chunk and links its blocks into this thread's free list. The chunks are
// kept in a list that is never freed: nodes may outlive everything else at exit. Kept out
// of line so that taking a node from the list stays a few instructions.
[[gnu::noinline]] void AddChunk()
{
    static std::mutex chunksMutex;
    static auto* chunks = new std::vector<std::unique_ptr<NodeBlock[]>>;
    NodeBlock* blocks = new NodeBlock[kNodesPerChunk];
    {
        const std::lock_guard<std::mutex> lock(chunksMutex);
        chunks->emplace_back(blocks);
    }
    for (std::size_t i = kNodesPerChunk; i-- > 0;)
    {
        FreeNode* free = reinterpret_cast<FreeNode*>(&blocks[i]);
        free->next = tFreeNodes;
        tFreeNodes = free;
    }
}

} // namespace

void* ArcNode::operator new(std::size_t size)
{
    if (size != sizeof(ArcNode))
    {
        return ::operator new(size);
    }
    if (tFreeNodes == nullptr)
    {
        AddChunk();
    }
    FreeNode* node = tFreeNodes;
    tFreeNodes = node->next;
    return node;
}

void ArcNode::operator delete(void* node, std::size_t size) noexcept
{
    if (node == nullptr)
    {
        return;
    }
    if (size != sizeof(ArcNode))
    {
        ::operator delete(node);
        return;
    }
    FreeNode* free = static_cast<FreeNode*>(node);
    free->next = tFreeNodes;
    tFreeNodes = free;
}

#else

void* ArcNode::operator new(std::size_t size)
{
    return ::operator new(size);
}

void ArcNode::operator delete(void* node, std::size_t /*size*/) noexcept
{
    ::operator delete(node);
}

#endif
