# Reads a fixture table (tests/fixtures/fixture.h) for the expected-report
# scripts of the end-to-end cases: title, variables and the cases, numbers
# rounded to single precision as the data file stores them (NA = missing).
f32 <- function(x) {
  out <- x
  ok <- !is.na(x)
  out[ok] <- readBin(writeBin(x[ok], raw(), size = 4), "double", size = 4, n = sum(ok))
  out
}

read_tab <- function(path) {
  lines <- readLines(path)
  lines <- lines[!grepl("^\\s*#", lines) & nzchar(trimws(lines))]
  title <- ""; vars <- list(); rows <- list(); in_data <- FALSE
  for (l in lines) {
    if (in_data) { rows[[length(rows) + 1]] <- strsplit(trimws(l), "\\s+")[[1]]; next }
    w <- strsplit(trimws(l), "\\s+")[[1]]
    if (w[1] == "title") title <- sub("^\\s*title\\s+", "", l)
    if (w[1] == "var") vars[[length(vars) + 1]] <- list(type = w[2], desc = paste(w[-(1:3)], collapse = " "),
                                                        digits = suppressWarnings(as.integer(strsplit(w[3], ".", fixed = TRUE)[[1]])))
    if (w[1] == "data") in_data <- TRUE
  }
  m <- do.call(rbind, rows)
  cols <- lapply(seq_along(vars), function(j) {
    if (vars[[j]]$type == "N") f32(suppressWarnings(as.numeric(ifelse(m[, j] == ".", NA, m[, j])))) else m[, j]
  })
  list(title = title, vars = vars, cols = cols, n = nrow(m))
}

# The report file as the program saves it.
write_report <- function(text, path) {
  con <- file(path, "wb"); writeChar(text, con, eos = NULL); close(con)
}
