# Writes the expected reports of the SELECT cases. Each selection file's
# statements are applied here in R, in file order (the last that applies
# decides), on the single-precision values of the fixture; the listings come
# from PRLIST's model (../prlist/prlist_report.R), STAT's from
# ../stat/stat_report.R, Test's from the short model below.
#   Rscript tests/e2e/select/expected_reports.R   (from the repository root)
source("tests/e2e/prlist/prlist_report.R")
source("tests/e2e/stat/stat_report.R")

# Texts compare over the length of the shorter one; an empty text only equals an empty one.
text_equal <- function(a, b) {
  n <- pmin(nchar(a), nchar(b))
  ifelse(nchar(a) == 0 | nchar(b) == 0, nchar(a) == nchar(b), substr(a, 1, n) == substr(b, 1, n))
}

test_report <- function(selected, first, last, statements, selection, data = NULL) {
  o <- ""
  if (!is.null(data))
    o <- paste0(sprintf("     Data File:      \016%s\024\n", "DATA"), sprintf("     Title:          %s\n", data$title))
  o <- paste0(o, "     Function:       SELECT (Testing a selection file)\n",
              sprintf("     Selection File: %s\n\n", selection),
              sprintf("     Using data cases %d through %d.\n\n", first, last),
              "     This is your Selection File:\n",
              paste0(sprintf("     %3d. %s\n", seq_along(statements), statements), collapse = ""),
              "\n\n     These are the cases which were selected:\n\n")
  n <- length(selected)
  if (n == 0) return(paste0(o, "             There were no cases selected.\n\n\n"))
  k <- min(max(n %/% 15, 1), 5)
  rows <- ceiling(n / k)
  o <- paste0(o, strrep("        Case No", k), "\n", strrep("        -------", k), "\n")
  m <- matrix(c(selected, rep(NA, rows * k - n)), nrow = rows)  # filled down the columns
  for (r in 1:rows) {
    x <- m[r, ]; x <- x[!is.na(x)]
    o <- paste0(o, paste0(sprintf("        %5d  ", x), collapse = ""), "\n")
  }
  paste0(o, "\n\n\n\n")
}

out <- function(dir, file, text) {
  d <- file.path("tests/e2e/select", dir, "expected")
  dir.create(d, showWarnings = FALSE)
  write_report(text, file.path(d, file))
}

# plots.sel on the wheat trial.
wheat <- read_tab("tests/e2e/select/activate/data.tab")
n <- wheat$n
sel <- rep(FALSE, n)                                   # DEACTIVATE ALL
sel[1:8] <- TRUE                                       # ACTIVATE 1 TO 8
sel[wheat$cols[[4]] == 1] <- FALSE                     # D V4 = 1
sel[wheat$cols[[6]] <= f32(7.4)] <- FALSE              # D V6 <= 7.4 (7.4 in single precision)
sel[(1:n %% 4) == 3] <- TRUE                           # A 4n+3
sel[text_equal(wheat$cols[[5]], "V3, the third")] <- FALSE  # d v5 = "V3, the third"
plots <- which(sel)
cat("plots selects", plots, "\n")

out("activate", "REPORT.TXT",
    prlist_report("tests/e2e/select/activate", vars = 1:6, first = 1, last = n, selected = plots)$text)
masked <- wheat
for (v in c(4, 6)) masked$cols[[v]][-plots] <- NA       # cases left out are not read at all
out("activate", "STAT.TXT", stat_report(masked, vars = c(4, 6), skew = FALSE, first = 1, last = n))

plots_statements <- c("# Cases 1 to 8 but the standard variety, and no yield of 7.4 or less ...",
                      "Deactivate ALL", "Activate 1 to 8", "Deactivate v4 = 1.000", "Deactivate v6 <= 7.400",
                      "Activate 4n+3", "Deactivate v5 = \"V3, the third\"")
out("test_report", "REPORT.TXT",
    test_report(plots[plots >= 2], 2, n, plots_statements, "PLOTS", data = wheat))

cases <- 1:10000
s <- rep(FALSE, 10000)                                 # D ALL
s[(cases %% 250) == 7] <- TRUE                         # A 250n+7
s[9990:10000] <- TRUE                                  # A 9990 to 10000
s[9995] <- FALSE                                       # D 9995
out("test_no_file", "REPORT.TXT",
    test_report(which(s), 1, 10000, c("Deactivate ALL", "Activate 250n+7", "Activate 9990 to 10000",
                                      "Deactivate 9995"), "CASES"))

# The editor's file: each canonical line padded with blanks to 71 characters
# (the comment of 72 stays whole), LF ends; then its selection listed.
editor_lines <- c("Deactivate ALL", "Activate 4n+1",
                  "# A long comment that fills the whole line of the editor up to the end..",
                  "Activate v6 > 9.000")
out("editor", "NEW.SEL", paste0(sprintf("%-71s", editor_lines), "\n", collapse = ""))
s <- rep(FALSE, n)                                     # Deactivate ALL
s[(1:n %% 4) == 1] <- TRUE                             # Activate 4n+1
s[wheat$cols[[6]] > 9] <- TRUE                         # Activate v6 > 9.000
out("editor", "REPORT.TXT",
    prlist_report("tests/e2e/select/editor", vars = 4:6, first = 1, last = n, selected = which(s))$text)
