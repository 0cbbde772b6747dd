# sprintf with the program's rounding: a fixed-point figure that lies exactly
# half-way rounds away from zero (R's sprintf, as glibc, rounds it to even).
# "%lf" is taken as "%f". Sourced by the expected-report scripts.
hsprintf <- function(format, ...) {
  args <- list(...)
  convs <- regmatches(format, gregexpr("%[-+ 0#]*[0-9]*(\\.[0-9]+)?l?[a-zA-Z%]", format))[[1]]
  convs <- convs[convs != "%%"]
  for (i in seq_along(convs)) {
    if (!grepl("l?f$", convs[i]) || i > length(args)) next
    d <- if (grepl("\\.", convs[i])) as.integer(sub(".*\\.([0-9]+).*", "\\1", convs[i])) else 6L
    x <- args[[i]]
    s <- x * 10^d
    tie <- is.finite(s) & (abs(s) - floor(abs(s))) == 0.5
    args[[i]] <- ifelse(tie, x + sign(x) * 10^(-d) / 4, x)
  }
  do.call(sprintf, c(list(gsub("%([-+ 0#]*[0-9]*(\\.[0-9]+)?)l([fe])", "%\\1\\3", format)), args))
}
