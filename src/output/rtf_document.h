// One printed document: the first page with its RTF header, every further page joined
// behind it. Templates are "PAGE<N>.RTF" in the template folder and field parameters
// "PAGE<N>.DAT" in the parameter folder, the names matched without regard to letter case.
// Templates come scanned from the print runs' shared cache (read again when their file
// changed); parameters are read once per document.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "case/answer_store.h"
#include "case/page_catalogue.h"
#include "output/field_params.h"
#include "output/rtf_template.h"

namespace tessaly {

class RtfDocumentBuilder {
 public:
  // `fontSize` is the current font size in half-points the first page starts with (the
  // size the last page of the previous document ended with; 0 at program start).
  RtfDocumentBuilder(const TAnswer& answers, std::filesystem::path templateFolder,
                     std::filesystem::path paramFolder, int32_t fontSize = 0);

  // Reserves room for the document of these pages (read ahead of them, the templates are
  // read here), so that it is not moved in memory page after page as it grows.
  void Reserve(const std::vector<PageRef>& pages);

  // Starts the document with continuation 0 of the page type, header included. False when
  // the template cannot be read: nothing is reported (the print run reports 1601) and the
  // document is left as it was.
  bool StartDocument(int pageType);

  // Merges the page and joins it behind the document. A template that cannot be read
  // reports 1602 and leaves the document as it was (false).
  bool AppendPage(int pageType, int cont);

  const std::string& Document() const { return document_; }
  std::string TakeDocument() { return std::move(document_); }
  int32_t FontSize() const { return fontSize_; }
  // What the document holds that is not what the answers say, each reported as it was met:
  // a page left out or printed without its answers (no template or no field parameters),
  // and a field that did not print its answer (see MergePage).
  int Faults() const { return faults_; }

 private:
  const RtfTemplate* Template(int pageType);
  // The page's field parameters, read once per document; none when they cannot be read
  // (1603/2101 reported), and the page then prints its template unchanged.
  const FieldParams* Params(int pageType);

  const TAnswer& answers_;
  std::filesystem::path templateFolder_;
  std::filesystem::path paramFolder_;
  int32_t fontSize_;
  int faults_ = 0;
  std::string document_;
  std::map<int, std::shared_ptr<const RtfTemplate>> templates_;
  std::map<int, std::optional<FieldParams>> params_;  // read once per document
  std::string merged_;  // a page merged apart from the document, its memory kept
};

}  // namespace tessaly
