#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The parameters of one element of an .arc file: name/value texts sorted by name in
// ascending byte order, one value per name. A sorted array says where each name and value
// lies in one text: an element holds a handful of parameters and a level file hundreds of
// thousands, so a pair of strings per parameter would cost more than reading the file.
// Parameters read from a file stay in the file's content, shared by every element read
// from it (which keeps the content alive as long as one of them holds it); the first
// change copies an element's texts into a text of its own. Iteration yields views of
// the pairs in name order; views and iterators stay valid until the parameters change.
class ArcParameters
{
public:
    // One parameter as iteration and lookups show it.
    using value_type = std::pair<std::string_view, std::string_view>;

    // Where one parameter's name and value lie in the text.
    struct Span
    {
        std::size_t nameOffset = 0;
        std::size_t nameSize = 0;
        std::size_t valueOffset = 0;
        std::size_t valueSize = 0;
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
    const_iterator end() const { return {this, spans_.size()}; }
    // The number of parameters.
    std::size_t size() const { return spans_.size(); }
    // True when there are no parameters.
    bool empty() const { return spans_.empty(); }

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

    // Replaces every parameter with the ones that spans point out in content, given in
    // the order they were read: of two with one name the later wins. The texts stay in
    // content. The loader's way in: nothing is copied, and nothing searched when the
    // parameters come sorted.
    void AssignFromContent(std::shared_ptr<const std::string> content, std::span<const Span> spans);

private:
    // The text the spans point into.
    const char* Texts() const { return content_ ? content_->data() : text_.data(); }
    // The name and value of the parameter at that index in name order.
    value_type PairAt(std::size_t index) const
    {
        const Span& span = spans_[index];
        return {{Texts() + span.nameOffset, span.nameSize},
                {Texts() + span.valueOffset, span.valueSize}};
    }
    // The name of the parameter at that index.
    std::string_view NameAt(std::size_t index) const
    {
        return {Texts() + spans_[index].nameOffset, spans_[index].nameSize};
    }
    // The index where a parameter of that name is or belongs, and whether it is there.
    std::pair<std::size_t, bool> Locate(std::string_view name) const;
    // True when text lies in the text the spans point into (which moves or goes when the
    // parameters change).
    bool InTexts(std::string_view text) const;
    // Copies the texts out of a shared content into a text of their own.
    void Own();
    // Copies text to the end of the own text; its offset there.
    std::size_t AppendText(std::string_view text);
    // Puts the spans in name order, keeping the last of each name, when they are not.
    void SortSpans();
    // Counts text no span uses any more, and rebuilds the block once that is most of it.
    void Discard(std::size_t bytes);

    std::shared_ptr<const std::string> content_; // the file content, while the texts are there
    std::string text_;                           // the own text, once they are not
    std::vector<Span> spans_;                    // in name order
    std::size_t unusedBytes_ = 0;                // own text no span uses any more
};
