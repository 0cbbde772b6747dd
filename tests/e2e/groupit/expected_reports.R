# Expected GROUPIT reports: groups by cut(right = TRUE) on the values and
# the limits as single-precision numbers (as the data file holds them),
# counted with table(). Run from this folder: Rscript expected_reports.R
f32 <- function(x) readBin(writeBin(as.numeric(x), raw(), size = 4), "numeric", size = 4, n = length(x))

report <- function(dir, title, first, last, qv, gv, values, limits) {
  limits <- c(limits, 999999)
  g <- cut(f32(values), breaks = c(-Inf, f32(limits)), right = TRUE, labels = FALSE)
  g[!is.na(values) & is.na(g)] <- length(limits)   # above the last limit: the last group
  freq <- tabulate(g[!is.na(g)], nbins = length(limits))
  out <- c("", "", "          Data file : \016DATA\024", sprintf("          Title : %s", title), "", "",
           "          Function : GROUPIT", sprintf("          Data case no. %d to %d", first, last), "", "",
           sprintf("          Variable %2d      Variable %2d", qv, gv),
           "           High Limit        Group            Freq",
           "          -----------------------------------------",
           sprintf("         %12.3f           %2d            %4d", limits, seq_along(limits), freq),
           "          -----------------------------------------", "")
  # The enlarged-print codes around the name and the form feed at the end
  # are the default configuration's.
  dir.create(file.path(dir, "expected"), showWarnings = FALSE)
  con <- file(file.path(dir, "expected", "REPORT.TXT"), "wb")
  writeLines(out, con, sep = "\n")
  writeChar("\f", con, eos = NULL)
  close(con)
  invisible(g)
}

report("limits", "Grouping fixture", 1, 10, 2, 4,
       c(0.1, 0.3, 10, 10.5, 20, 25, 2000000, NA, 0.7, 20.1), c(0.3, 10, 20.1))
report("one_group", "One group", 2, 4, 2, 3, c(1e6, NA, -3.5), numeric(0))
