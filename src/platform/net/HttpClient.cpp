/*
 * Runs blocking HTTP requests over libcurl. The public calls turn their arguments into a URL, an
 * optional body and request options, and all end in Perform, which sets up a new curl handle for
 * each request. During the transfer curl calls back into the functions below to collect the body,
 * note the content encoding and ask about cancelling. Perform then turns failures into an error
 * text, or unpacks gzip and returns the body.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/crypto/Crypto.h"

namespace engine {

namespace {

// call_once also makes clients constructed at the same time on other threads wait until curl is
// set up.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Collects the body as received, still compressed if it came so; limit therefore counts bytes on
// the wire here.
struct BodySink {
  std::string data;
  std::size_t limit = 0;
  bool overflow = false;
};

// curl calls this for each piece of the body and takes any count other than the one it passed as
// an error.
size_t WriteBody(char* ptr, size_t size, size_t n, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const size_t bytes = size * n;
  if (sink->data.size() + bytes > sink->limit) {
    // Lets Perform tell this stop from other write errors.
    sink->overflow = true;
    return 0;  // makes curl stop with a write error
  }
  sink->data.append(ptr, bytes);
  return bytes;
}

// A non-zero result makes curl abort the transfer.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return cancel && cancel->load() ? 1 : 0;
}

size_t ReadHeader(char* ptr, size_t size, size_t n, void* user) {
  auto* encoding = static_cast<std::string*>(user);
  // curl does not end header lines with NUL, so the length must come from size * n.
  std::string_view line(ptr, size * n);
  constexpr std::string_view kName = "content-encoding:";
  if (line.size() > kName.size()) {
    std::string head(line.substr(0, kName.size()));
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "Content-Encoding: gzip\r\n" matches in any letter case and leaves "gzip" once the blanks
    // and line end are trimmed.
    if (head == kName) {
      std::string_view value = line.substr(kName.size());
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
      while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
        value.remove_suffix(1);
      *encoding = std::string(value);
    }
  }
  return size * n;
}

}  // namespace

HttpClient::HttpClient(HttpOptions options) : options_(options) { GlobalInit(); }

std::string HttpClient::UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // Unsigned, because std::isalnum must not get a negative value and the shift below needs an
  // index from 0 to 15.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      // A space (0x20) becomes "%20", not "+".
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string HttpClient::EncodeForm(const HttpFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Even a field with empty name and value adds "=", so an empty body here means the first
    // field.
    if (!body.empty()) body.push_back('&');
    body += UrlEncode(name);
    body.push_back('=');
    body += UrlEncode(value);
  }
  return body;
}

HttpResponse HttpClient::PostForm(const std::string& url, const HttpFields& fields,
                                  const HttpRequestOptions& request) const {
  // Must live until Perform returns, since curl keeps only a pointer to it.
  const std::string body = EncodeForm(fields);
  return Perform(url, &body, request);
}

// A null body is what makes Perform send a GET.
HttpResponse HttpClient::Get(const std::string& url) const { return Perform(url, nullptr); }

HttpResponse HttpClient::Get(const std::string& url, const HttpRequestOptions& request) const {
  return Perform(url, nullptr, request);
}

HttpResponse HttpClient::Download(const std::string& url) const {
  HttpRequestOptions request;
  // Turns off the gzip guess, so a .gz file arrives as it is.
  request.file = true;
  return Get(url, request);
}

HttpResponse HttpClient::Post(const std::string& url, const std::string& body,
                              const std::vector<std::string>& headers) const {
  HttpRequestOptions request;
  request.headers = headers;
  return Perform(url, &body, request);
}

// Failures are reported in response.error, with the body left empty.
HttpResponse HttpClient::Perform(const std::string& url, const std::string* postBody,
                                 const HttpRequestOptions& request) const {
  HttpResponse response;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    response.error = "curl init failed";
    return response;
  }
  BodySink sink;
  // One limit serves three checks: the announced length, the bytes received and the unpacked size.
  sink.limit = request.maxBodyBytes.value_or(options_.maxBodyBytes);
  const double timeout = request.timeoutSeconds.value_or(options_.timeoutSeconds);
  // We ask for gzip ourselves and decode it ourselves, so a body that is gzip
  // without saying so is handled the same way.
  std::unique_ptr<curl_slist, SlistDeleter> headers(
      curl_slist_append(nullptr, "Accept-Encoding: gzip"));
  // Appending to a list that exists keeps its head.
  for (const std::string& h : options_.headers) curl_slist_append(headers.get(), h.c_str());
  // These are added after the client's headers and do not replace ones of the same name.
  for (const std::string& h : request.headers) curl_slist_append(headers.get(), h.c_str());

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  // Keeps curl from using signals for its time-outs, which do not suit a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // curl takes whole milliseconds, 15.0 becoming 15000, and reads 0 as no limit.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000.0));
  // Connecting may not outlast the whole request: with 5 seconds to connect and 2 in all, this
  // gives 2000.
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(std::min(options_.connectTimeoutSeconds, timeout) * 1000.0));
  // A length announced beyond the limit is refused before a byte comes.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.limit));
  if (cancel_) {
    // curl leaves progress calls off by default, and without this Progress would not run.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel_));
  }
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &ReadHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &response.contentEncoding);
  if (postBody) {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBody->data());
    // The explicit size lets a body contain NUL bytes, as gzip data does.
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
  }

  const CURLcode rc = curl_easy_perform(c);
  // Read even after a failure, so status can be set along with an error; Ok() tests both.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  // Tested before rc, as an overflow would otherwise show up as a general write error.
  if (sink.overflow || rc == CURLE_FILESIZE_EXCEEDED) {
    response.error = "answer too large";
    return response;
  }
  if (rc != CURLE_OK) {
    response.error = curl_easy_strerror(rc);
    // Addresses may carry ids; only the failure goes to the log.
    spdlog::warn("HttpClient: request failed: {}", response.error);
    return response;
  }

  // A lower-cased copy for comparing; the response keeps the server's spelling.
  std::string encoding = response.contentEncoding;
  std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (encoding == "gzip" || (!request.file && LooksGzipped(sink.data))) {
    // nullopt also covers output beyond the limit, which is then reported with the same error
    // text.
    auto plain = crypto::GzipDecompress(sink.data, sink.limit);
    if (!plain) {
      response.error = "corrupt gzip answer";
      return response;
    }
    response.body = std::move(*plain);
  } else {
    response.body = std::move(sink.data);
  }
  return response;
}

bool LooksGzipped(std::string_view bytes) {
  // The size test comes first to guard the indexing; the casts matter where char is signed and
  // 0x8B would be negative.
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
         static_cast<unsigned char>(bytes[1]) == 0x8B;
}

}  // namespace engine
