// Replaced by the first page view; keeps the library non-empty until then.
