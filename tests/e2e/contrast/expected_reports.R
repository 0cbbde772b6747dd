# Writes the expected reports of the CONTRAST cases from R: the polynomial
# coefficients are R's contr.poly(n, scores = levels), each scaled to the
# report's form (the linear one to n x - sum x, the quadratic to 1 and the
# cubic to -1 at level 0, that value found by lm() on the centred levels); the
# tests are SS = r sum(c y)^2 / sum(c^2), Effect = sum(c y) / sum(c^2),
# Error = sqrt(EMS / (r sum(c^2))), F = SS / EMS and pf(). Run from the
# repository root:
#   Rscript tests/e2e/contrast/expected_reports.R
source("tests/e2e/stat/read_tab.R")

rule <- "         ------------------------------------\n"

header <- function(levels, means, ems, df, file = NULL) {
  o <- if (is.null(file)) "\n\n           From Keyboard Input\n\n\n           Function : CONTRAST\n" else
    paste0(sprintf("\n\n           Data file : \016%s\024\n", "DATA"), sprintf("           Title : %s\n\n\n", file$title),
           "           Function : CONTRAST\n", sprintf("           Data case no. %d to %d\n", file$first, file$last))
  o <- paste0(o, "\n\n           TREATMENT Information\n", rule)
  for (i in seq_along(levels)) o <- paste0(o, sprintf("           Treatment level (%3d) =   %6.2f\n", i, levels[i]))
  o <- paste0(o, "\n")
  for (i in seq_along(means)) o <- paste0(o, sprintf("           Treatment mean  (%3d) =   %6.2f\n", i, means[i]))
  paste0(o, sprintf("\n           Error mean square     =   %6.2f\n", ems),
         sprintf("\n           Degrees of freedom    =      %3d\n", df), rule)
}

block <- function(name, cc, means, ems, df, r) {
  o <- paste0(sprintf("\n\n           %s Coefficients\n", name), rule)
  if (is.null(cc)) return(paste0(o, "           Not defined for these levels\n", rule, "\n"))
  for (i in seq_along(cc)) o <- paste0(o, sprintf("           Coefficient (%3d) = %12.4f\n", i, cc[i]))
  W <- sum(cc^2); L <- sum(cc * means)
  if (W > 0) { ss <- r * L^2 / W; eff <- L / W; err <- sqrt(ems / (r * W)); f <- if (ems > 0) ss / ems else 0 }
  else { ss <- 0; eff <- 0; err <- 0; f <- 0 }
  o <- paste0(o, sprintf("\n           Sum Of Squares    = %12.3f\n", ss), sprintf("\n           Effect            = %12.3f\n", eff),
              sprintf("\n           Error             = %12.3f\n", err), sprintf("\n           F value           = %12.3f\n", f))
  if (f > 1) o <- paste0(o, sprintf("\n           Prob              = %12.3f\n", pf(f, 1, df, lower.tail = FALSE)))
  paste0(o, rule, "\n")
}

polynomials <- function(x) {
  p <- contr.poly(length(x), scores = x)
  lin <- length(x) * x - sum(x)
  # The column is a polynomial of degree k in the centred levels u, so the
  # fit is exact; it is evaluated at level 0 (u = -mean).
  u <- x - mean(x)
  at0 <- function(k) unname(predict(lm(p[, k] ~ poly(u, k, raw = TRUE)), data.frame(u = -mean(x))))
  # A polynomial that is 0 at level 0 cannot take that form (NULL).
  scaled <- function(k, target) { a <- at0(k); if (abs(a) <= 1e-9 * max(abs(p[, k]))) NULL else target * p[, k] / a }
  list(LINEAR = lin, QUADRATIC = scaled(2, 1), CUBIC = scaled(3, -1))
}

report <- function(levels, means, ems, df, r, user = NULL, file = NULL, handover = FALSE) {
  o <- header(levels, means, ems, df, file)
  if (handover) return(o)
  blocks <- if (is.null(user)) polynomials(levels) else list(USER = user)
  for (nm in c("USER", "LINEAR", "QUADRATIC", "CUBIC"))
    if (nm %in% names(blocks)) o <- paste0(o, block(nm, blocks[[nm]], means, ems, df, r))
  paste0(o, "\014")
}

out <- function(dir, text) write_report(text, file.path("tests/e2e/contrast", dir, "expected", "REPORT.TXT"))

# The worked example: levels 1-4, means 10, 12, 15, 16, r = 4, EMS = 2.
out("keyboard_polynomial", report(1:4, c(10, 12, 15, 16), 2, 12, 4))
# Unequally spaced nitrogen rates, means from the data file (single precision).
tab <- read_tab("tests/e2e/contrast/file_unequal/data.tab")
out("file_unequal", report(c(0, 30, 60, 120, 240), tab$cols[[2]][3:7], 0.85, 20, 5,
                           file = list(title = tab$title, first = 3, last = 7)))
# Levels high in 0-1000 against their spacing.
out("high_levels", report(c(900, 905, 915, 930, 950), c(41.2, 44.8, 47.1, 46.3, 42.0), 1.9, 16, 4))
# Twelve treatments, the user's coefficients (first six against the last six).
out("user_scroll", report(1:12, c(5.1, 5.6, 6.0, 5.8, 6.4, 6.1, 7.2, 7.0, 7.5, 7.9, 7.4, 8.1), 0.42, 33, 4,
                          user = rep(c(1, -1), each = 6)))
# Esc in the coefficient list: the header and the treatment information only.
out("handover", report(c(10, 20, 30, 40), c(3.5, 4.1, 4.4, 4.6), 0, 8, 3, handover = TRUE))
# EMS = 0 and all-zero user coefficients: the four lines at 0.000, no Prob.
out("zero_coefficients", report(1:4, c(3, 4, 6, 7), 0, 6, 2, user = c(0, 0, 0, 0)))
# The refusals case ends with the user's 1, 1, -1, -1 on EMS 1.5.
out("refusals", report(1:4, c(3, 4, 5, 6), 1.5, 5, 2, user = c(1, 1, -1, -1)))
# Levels -3, -1, 1, 3 let through with <DOWN>: the cubic is 0 at level 0.
out("negative_levels", report(c(-3, -1, 1, 3), c(8, 9, 11, 14.7), 1.2, 12, 3))
