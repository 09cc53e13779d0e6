// The flowables a story is made of: paragraphs, spacers, blocks kept together, parts made when first laid out.
#include "engine/pdf/pdf_layout.h"


namespace pdf {

namespace {

class ParagraphFlowable : public Flowable {
public:
    ParagraphFlowable(QString markup, ParagraphStyle style) : markup_(std::move(markup)), style_(std::move(style)) {}

    double height(const Env& env, double width) const override
    {
        return laid_out(env, width).height() + (style_.space_before + style_.space_after) * env.u;
    }

    double start_height(const Env& env, double width, double) const override
    {
        const ParagraphLayout& layout = laid_out(env, width);
        return layout.lines.isEmpty() ? height(env, width) : style_.space_before * env.u + layout.leading;
    }

    bool keeps_with_next() const override { return style_.keep_with_next; }

    void flow(Frame& frame) const override
    {
        const ParagraphLayout layout = laid_out(frame.env, frame.width);
        cache_ = {};
        const double before = style_.space_before * frame.env.u;
        if (!frame.at_top()) {
            if (before > frame.remaining())
                frame.new_page();
            else
                frame.y += before;
        }
        for (const Line& line : layout.lines) {
            if (layout.leading > frame.remaining() + EPS && !frame.at_top()) frame.new_page();
            if (frame.drawing) draw_line(frame.painter, frame.env, layout, line, frame.left, frame.width, frame.y);
            frame.y += layout.leading;
        }
        frame.y += style_.space_after * frame.env.u;
    }

private:
    // A heading asks the pieces after it for their heights before they are
    // drawn, once for every heading in a run; the lines are broken once per
    // rendering and width, and let go once drawn.
    const ParagraphLayout& laid_out(const Env& env, double width) const
    {
        if (cache_.pass != env.pass || cache_.width != width)
            cache_ = {env.pass, width, layout_paragraph(env, markup_, style_, width)};
        return cache_.layout;
    }

    QString markup_;
    ParagraphStyle style_;
    struct Cache {
        quint64 pass = 0;
        double width = 0.0;
        ParagraphLayout layout;
    };
    mutable Cache cache_;
};

class SpacerFlowable : public Flowable {
public:
    explicit SpacerFlowable(double points) : points_(points) {}
    double height(const Env& env, double) const override { return points_ * env.u; }
    // At the top of a page it keeps its room; as the page's last piece it goes.
    bool resumes_at_top() const override { return false; }
    void flow(Frame& frame) const override
    {
        const double h = points_ * frame.env.u;
        // Space that does not fit ends the page and is not carried over.
        if (h > frame.remaining() + EPS)
            frame.new_page();
        else
            frame.y += h;
    }

private:
    double points_;
};

class KeepTogetherFlowable : public Flowable {
public:
    explicit KeepTogetherFlowable(Story content) : content_(std::move(content)) {}

    double height(const Env& env, double width) const override
    {
        double h = 0;
        for (const FlowablePtr& f : content_) h += f->height(env, width);
        return h;
    }

    void flow(Frame& frame) const override
    {
        const double h = height(frame.env, frame.width);
        if (!frame.at_top() && h > frame.remaining() + EPS && h <= frame.frame_height() + EPS) frame.new_page();
        flow_story(content_, frame);
    }

private:
    Story content_;
};

// Made when the document comes to it and let go once drawn (the headings
// before it may ask for its height first).
class DeferredFlowable : public Flowable {
public:
    explicit DeferredFlowable(std::function<FlowablePtr()> make) : make_(std::move(make)) {}

    double height(const Env& env, double width) const override { return made().height(env, width); }
    double start_height(const Env& env, double width, double page) const override
    {
        return made().start_height(env, width, page);
    }
    bool keeps_with_next() const override { return made().keeps_with_next(); }
    bool resumes_at_top() const override { return made().resumes_at_top(); }
    void flow(Frame& frame) const override
    {
        const auto forget = qScopeGuard([this] { made_.reset(); });
        made().flow(frame);
    }

private:
    const Flowable& made() const
    {
        if (!made_) made_ = make_();
        if (!made_) made_ = std::make_shared<SpacerFlowable>(0.0);  // nothing to show
        return *made_;
    }

    std::function<FlowablePtr()> make_;
    mutable FlowablePtr made_;
};

}  // namespace

FlowablePtr paragraph(const QString& markup, const ParagraphStyle& style)
{
    return std::make_shared<ParagraphFlowable>(markup, style);
}

FlowablePtr spacer(double height) { return std::make_shared<SpacerFlowable>(height); }

FlowablePtr keep_together(const Story& content) { return std::make_shared<KeepTogetherFlowable>(content); }

FlowablePtr deferred(std::function<FlowablePtr()> make) { return std::make_shared<DeferredFlowable>(std::move(make)); }


}  // namespace pdf
