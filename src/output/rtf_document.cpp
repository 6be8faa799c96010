/*
 * Assembles one RTF document page by page. StartDocument must come first to lay down the first
 * page with its header; each AppendPage then merges a page and joins it behind. Templates and
 * field parameters are looked up per page type and kept in the builder's maps for the life of the
 * document. Each page printed without its answers adds to the fault count.
 */
#include "output/rtf_document.h"

#include <charconv>
#include <exception>

#include "output/rtf_merge.h"
#include "output/template_cache.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

std::string TemplateName(int pageType) {
  char digits[16];
  // E.g. 27 gives "PAGE27.RTF"; sixteen characters hold any int.
  std::string number(digits, std::to_chars(digits, digits + sizeof digits, pageType).ptr);
  return "PAGE" + number + ".RTF";
}

}  // namespace

RtfDocumentBuilder::RtfDocumentBuilder(const TAnswer& answers, std::filesystem::path templateFolder,
                                       std::filesystem::path paramFolder, int32_t fontSize)
    : answers_(answers),
      templateFolder_(std::move(templateFolder)),
      paramFolder_(std::move(paramFolder)),
      fontSize_(fontSize) {}

const RtfTemplate* RtfDocumentBuilder::Template(int pageType) {
  auto it = templates_.find(pageType);
  if (it == templates_.end())
    it = templates_
             .emplace(pageType, PrintTemplateCache().Get(templateFolder_, TemplateName(pageType)))
             .first;
  return it->second.get();
}

const FieldParams* RtfDocumentBuilder::Params(int pageType) {
  auto it = params_.find(pageType);
  if (it == params_.end())
    it = params_.emplace(pageType, ReadFieldParams(paramFolder_, pageType)).first;
  // An empty optional (parameters that could not be read) becomes null.
  return it->second ? &*it->second : nullptr;
}

void RtfDocumentBuilder::Reserve(const std::vector<PageRef>& pages) {
  size_t size = document_.size();
  for (const PageRef& page : pages)
    if (const RtfTemplate* scanned = Template(page.type)) size += MergedSizeHint(*scanned);
  try {
    document_.reserve(size);
  } catch (const std::exception&) {
    // Only a head start: the document then grows as it goes.
  }
}

bool RtfDocumentBuilder::StartDocument(int pageType) {
  const RtfTemplate* page = Template(pageType);
  if (page == nullptr) return false;
  if (const FieldParams* params = Params(pageType)) {
    faults_ += MergePageInto(document_, answers_, pageType, 0, *page, *params, fontSize_);
  } else {
    // Without parameters the page goes in as its raw template text, replacing whatever the
    // document held.
    document_ = page->Text();
    ++faults_;
  }
  return true;
}

bool RtfDocumentBuilder::AppendPage(int pageType, int cont) {
  try {
    const RtfTemplate* page = Template(pageType);
    if (page == nullptr) {
      ShowError(ErrorCode::kPageNotAppended);
      ++faults_;
      return false;
    }
    if (const FieldParams* params = Params(pageType)) {
      faults_ +=
          AppendMergedPage(document_, merged_, answers_, pageType, cont, *page, *params, fontSize_);
    } else {
      JoinPage(document_, page->Text());
      ++faults_;
    }
    return true;
  } catch (const std::exception&) {
    ShowError(ErrorCode::kPageNotAppended);
    ++faults_;
    return false;
  }
}

}  // namespace tessaly
