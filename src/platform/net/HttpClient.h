#pragma once
// A small blocking HTTP client over libcurl: form POSTs, GETs and byte
// downloads, with headers, time-outs and gzip answers decoded. The game uses
// it through HttpQueue, off its own thread, and only outside guest mode;
// guest play never touches the network.
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Form fields in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
  long status = 0;             // HTTP status; 0 when no answer arrived
  std::string body;            // decoded body (gunzipped when it came gzipped)
  std::string contentEncoding; // as the server sent it
  std::string error;           // transport error text; empty on success

  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpOptions {
  double timeoutSeconds = 15.0;
  double connectTimeoutSeconds = 5.0;
  // Decoded answers larger than this are refused (gzip bombs).
  std::size_t maxBodyBytes = 64u * 1024u * 1024u;
  // Sent with every request ("User-Agent: ...").
  std::vector<std::string> headers;
};

// One request's own terms, over the client's options.
struct HttpRequestOptions {
  std::vector<std::string> headers;      // sent besides the client's
  std::optional<double> timeoutSeconds;  // the whole transfer
  std::optional<std::size_t> maxBodyBytes;
  // A file: its bytes as they came, gunzipped only when the server says it
  // sent them gzipped, never on a guess from their first bytes.
  bool file = false;
  // Off: a redirect is the answer (a 3xx, not Ok), never followed. A POST
  // that carries what must not go elsewhere asks for this: a 301 would
  // turn it into a GET without its body, a 307 send it whole to whoever
  // the Location names.
  bool followRedirects = true;
};

class HttpClient {
 public:
  explicit HttpClient(HttpOptions options = {});

  // application/x-www-form-urlencoded POST, fields in the given order.
  HttpResponse PostForm(const std::string& url, const HttpFields& fields, const HttpRequestOptions& request = {}) const;
  HttpResponse Get(const std::string& url) const;
  // A POST of ready bytes with headers of its own ("Content-Type: ...",
  // "Content-Encoding: gzip").
  HttpResponse Post(const std::string& url, const std::string& body, const std::vector<std::string>& headers) const;
  HttpResponse Get(const std::string& url, const HttpRequestOptions& request) const;
  // A picture or any other file: the raw bytes of a GET.
  HttpResponse Download(const std::string& url) const;

  // While the flag is up every transfer stops at once with an error (a
  // queue going away does not wait out a slow server).
  void SetCancel(const std::atomic<bool>* flag) { cancel_ = flag; }

  // "a=1&b=x%20y": names and values percent-encoded, order kept.
  static std::string EncodeForm(const HttpFields& fields);
  static std::string UrlEncode(std::string_view text);

  const HttpOptions& Options() const { return options_; }

 private:
  HttpResponse Perform(const std::string& url, const std::string* postBody,
                       const HttpRequestOptions& request = {}) const;
  HttpOptions options_;
  const std::atomic<bool>* cancel_ = nullptr;
};

// True when the bytes start with the gzip magic.
bool LooksGzipped(std::string_view bytes);

}  // namespace engine
