#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The parameters of one element of an .arc file: name/value texts sorted by name in
// ascending byte order, one value per name. An element holds a handful of parameters and
// a level file hundreds of thousands, so anything allocated per element or per parameter
// would cost more than reading the file: the elements read from one file share that
// file's block, its content and an array of spans that says where each name and value
// lies in it, each element using a stretch of the array. The block lives as long as one
// of them holds it. The first change to an element gives it a block of its own, with its
// parameters as pairs of strings. Iteration yields views of the pairs in name order;
// views and iterators stay valid until the parameters change.
class ArcParameters
{
public:
    // One parameter as iteration and lookups show it.
    using value_type = std::pair<std::string_view, std::string_view>;

    // Where one parameter's name and value lie in a file's content. Offsets and sizes
    // take 32 bits, which keeps the array small: files are read up to kLargestContent.
    // A span has no initial values, so that room for a file's spans is left as it is
    // until the reader writes them.
    struct Span
    {
        std::uint32_t nameOffset;
        std::uint32_t nameSize;
        std::uint32_t valueOffset;
        std::uint32_t valueSize;

        // The name and the value this span gives in the content.
        std::string_view NameIn(const char* content) const
        {
            return {content + nameOffset, nameSize};
        }
        std::string_view ValueIn(const char* content) const
        {
            return {content + valueOffset, valueSize};
        }
    };
    static constexpr std::size_t kLargestContent = UINT32_MAX;

    // The parameters of one file's elements, or of one element of its own.
    struct Block
    {
        bool fromFile = false; // a file's block, which no element changes
        std::string content;   // a file's content
        // Where a file's parameters lie in content: spanCount spans, room for spanRoom.
        std::unique_ptr<Span[]> spans;
        std::size_t spanCount = 0;
        std::size_t spanRoom = 0;
        std::vector<std::pair<std::string, std::string>> pairs; // an element's own, sorted
    };

    // Walks the parameters in name order.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ArcParameters::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = value_type;

        // What operator-> points at: the pair, kept alive by the expression using it.
        struct Arrow
        {
            value_type pair;
            const value_type* operator->() const { return &pair; }
        };

        const_iterator() = default;
        const_iterator(const ArcParameters* owner, std::size_t index) : owner_(owner), index_(index)
        {
        }

        value_type operator*() const { return owner_->PairAt(index_); }
        Arrow operator->() const { return {owner_->PairAt(index_)}; }
        const_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b)
        {
            return a.owner_ == b.owner_ && a.index_ == b.index_;
        }

    private:
        const ArcParameters* owner_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;

    ArcParameters() = default;
    // Parameters from pairs in any order; of two with one name the later wins.
    ArcParameters(std::initializer_list<value_type> pairs);

    // The first pair in name order.
    const_iterator begin() const { return {this, 0}; }
    // Past the last pair.
    const_iterator end() const { return {this, count_}; }
    // The number of parameters.
    std::size_t size() const { return count_; }
    // True when there are no parameters.
    bool empty() const { return count_ == 0; }

    // The pair of that name, or end().
    const_iterator find(std::string_view name) const;
    // True when there is a parameter of that name.
    bool contains(std::string_view name) const { return find(name) != end(); }
    // Inserts a parameter or replaces its value; true when it was inserted. The texts
    // may be views of these very parameters.
    bool insert_or_assign(std::string_view name, std::string_view value);
    // Removes the parameter of that name; the number removed (0 or 1).
    std::size_t erase(std::string_view name);
    // Removes every parameter.
    void clear();

    // Replaces every parameter with the count spans of block from first on, given in the
    // order they were read: of two with one name the later wins. Those spans belong to
    // this element alone; unless the reader saw their names strictly ascend (inOrder), they
    // are put in name order where they are (the loader's block is still being filled).
    void AssignFromBlock(const std::shared_ptr<Block>& block, std::size_t first, std::size_t count,
                         bool inOrder)
    {
        block_ = block;
        first_ = first;
        count_ = count;
        if (!inOrder)
        {
            SortSpans();
        }
    }

    // True when name a comes before name b in ascending byte order, the order of
    // std::string. Names mostly differ in their first bytes, so a plain loop beats a
    // library call.
    static bool NameBelow(std::string_view a, std::string_view b)
    {
        const std::size_t common = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < common; ++i)
        {
            if (a[i] != b[i])
            {
                return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
            }
        }
        return a.size() < b.size();
    }

private:
    // The name and value of the parameter at that index in name order.
    value_type PairAt(std::size_t index) const
    {
        if (!block_->fromFile)
        {
            const auto& [name, value] = block_->pairs[index];
            return {name, value};
        }
        const Span& span = block_->spans[first_ + index];
        const char* content = block_->content.data();
        return {span.NameIn(content), span.ValueIn(content)};
    }
    // The name of the parameter at that index.
    std::string_view NameAt(std::size_t index) const { return PairAt(index).first; }
    // The index where a parameter of that name is or belongs, and whether it is there.
    std::pair<std::size_t, bool> Locate(std::string_view name) const;
    // Gives this element a block of its own, with its parameters as pairs, unless it has
    // one that nothing else shares.
    void Own();
    // Puts this element's spans in name order, keeping the last of each name.
    void SortSpans();

    std::shared_ptr<Block> block_; // none while there are no parameters
    std::size_t first_ = 0;        // this element's spans in the block, in name order
    std::size_t count_ = 0;
};
